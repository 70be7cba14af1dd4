#pragma once
// Blocks of the settings file's modules: the locator (inilocat), the
// settings request and the settings file block (readcfg, readkv2); and
// envcheck's environment value.

#include <cstddef>
#include <string_view>

#include "record/field.hpp"

namespace kv {

struct SettingsLocatorBlock {
    Bytes<2> lead;     // 0: neither set nor read by the shell
    Text<100> folder;  // 2: answered folder of the settings file, or blanks
};
static_assert(sizeof(SettingsLocatorBlock) == 102);
static_assert(offsetof(SettingsLocatorBlock, folder) == 2);

struct SettingsEntry {
    Text<20> name;
    Digits<2> number;
    Text<126> groups;  // six groups of one and twenty characters
};
static_assert(sizeof(SettingsEntry) == 148);

struct SettingsRequestBlock {
    Text<50> key;                //  0
    Digits<3> count;             // 50
    SettingsEntry entries[100];  // 53

    static constexpr std::size_t kValueOffset = 75;  // entry 1, offset 22
    static constexpr std::size_t kValueWidth = 60;

    /// Key blank, count "000", every entry cleared.
    void clear();
    /// The 60 characters of the key's value.
    std::string_view value() const;
    /// Writes the value, blank-padded or cut to 60 characters.
    void setValue(std::string_view text);
};
static_assert(sizeof(SettingsRequestBlock) == 14853);
static_assert(offsetof(SettingsRequestBlock, count) == 50);
static_assert(offsetof(SettingsRequestBlock, entries) == 53);

struct SettingsFileBlock {
    Digits<1> status;    //   0: "0" before a call; "0" after a read = no value
    Text<100> folder;    //   1
    Text<100> fileName;  // 101
    Text<2> pad;         // 201
    Bytes<1> last;       // 203: neither set nor read by the shell
};
static_assert(sizeof(SettingsFileBlock) == 204);
static_assert(offsetof(SettingsFileBlock, folder) == 1);
static_assert(offsetof(SettingsFileBlock, fileName) == 101);
static_assert(offsetof(SettingsFileBlock, pad) == 201);
static_assert(offsetof(SettingsFileBlock, last) == 203);

/// What readkv2 leaves in the settings status: "0" when it stored the value;
/// any other digit when it did not, most of them saying why, so that the
/// clerk is told more than that the rewrite failed. readkv2 then leaves the
/// folder and file name of the file it tried in the block.
namespace settings_status {
inline constexpr char kStored = '0';
inline constexpr char kNotStored = '1';      ///< no reason to tell (no such key's line to change, ...)
inline constexpr char kReadOnly = '2';       ///< the file's mode or read-only attribute forbids a change
inline constexpr char kLocked = '3';         ///< another clerk's change held the file's lock too long
inline constexpr char kNoSpace = '4';        ///< the disk is full
inline constexpr char kDenied = '5';         ///< the folder may not be written
inline constexpr char kOpenElsewhere = '6';  ///< another program holds the file open (Windows)
}  // namespace settings_status

/// The environment value of envcheck: native 16-bit.
using EnvironmentValue = LittleEndian<2>;

}  // namespace kv

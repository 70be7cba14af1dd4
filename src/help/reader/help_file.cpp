#include "help/reader/help_file.hpp"

#include <chm_lib.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <system_error>

#include "help/reader/help_file_headers.hpp"

namespace kv {

namespace {

// The compressed section's tables, read from the uncompressed section so
// that nothing is decompressed for them. chmlib takes their values as they
// stand: it allocates a decompressed block of the table's block length for
// every read, and it decompresses with a window it never got when the
// window size is not one its decompressor takes.
constexpr const char* kResetTable =
    "::DataSpace/Storage/MSCompressed/Transform/{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/InstanceData/ResetTable";
constexpr std::size_t kBlockLengthInResetTable = 0x20;  // 64-bit
constexpr const char* kControlData = "::DataSpace/Storage/MSCompressed/ControlData";
constexpr std::string_view kControlSignature = "LZXC";
constexpr std::size_t kControlSignatureAt = 4;
constexpr std::size_t kControlVersion = 8;           // 32-bit each from here
constexpr std::size_t kControlResetInterval = 0x0C;
constexpr std::size_t kControlWindowSize = 0x10;
/// Version 2 gives the interval and the window in units of this.
constexpr std::uint64_t kVersionTwoUnit = 0x8000;
/// Help compilers write 0x8000; the decompressor's windows are 2^15 to 2^21 bytes.
constexpr std::uint64_t kLargestBlock = 0x10000;
constexpr std::uint64_t kSmallestWindow = 1u << 15;
constexpr std::uint64_t kLargestWindow = 1u << 21;

std::uint64_t littleEndian(const unsigned char* bytes, int width) {
    std::uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

/// The first bytes of an object of the uncompressed section; false when it is missing, elsewhere or shorter.
template <std::size_t N>
bool readUncompressed(chmFile* handle, const char* path, std::array<unsigned char, N>& into, bool& found) {
    chmUnitInfo unit{};
    found = chm_resolve_object(handle, path, &unit) == CHM_RESOLVE_SUCCESS;
    return found && unit.space == CHM_UNCOMPRESSED &&
           chm_retrieve_object(handle, &unit, into.data(), 0, N) == static_cast<LONGINT64>(N);
}

/// Whether the compressed section, if the file has one, has tables that a help file has.
bool compressionTablesHold(chmFile* handle) {
    std::array<unsigned char, kControlWindowSize + 4> control{};
    bool found = false;
    if (!readUncompressed(handle, kControlData, control, found)) return !found;  // no compressed section at all
    const std::uint64_t unit = littleEndian(control.data() + kControlVersion, 4) == 2 ? kVersionTwoUnit : 1;
    const std::uint64_t window = littleEndian(control.data() + kControlWindowSize, 4) * unit;
    const std::uint64_t interval = littleEndian(control.data() + kControlResetInterval, 4) * unit;
    const bool windowHolds = window >= kSmallestWindow && window <= kLargestWindow && (window & (window - 1)) == 0 &&
                             interval != 0 && interval % (window / 2) == 0 &&
                             std::string_view(reinterpret_cast<const char*>(control.data()) + kControlSignatureAt,
                                              kControlSignature.size()) == kControlSignature;
    std::array<unsigned char, kBlockLengthInResetTable + 8> table{};
    if (!windowHolds || !readUncompressed(handle, kResetTable, table, found)) return false;
    const std::uint64_t block = littleEndian(table.data() + kBlockLengthInResetTable, 8);
    return block > 0 && block <= kLargestBlock;
}

}  // namespace


std::unique_ptr<HelpFile> HelpFile::open(const std::filesystem::path& file, HelpStatus& status) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        status = std::filesystem::is_directory(file, error) ? HelpStatus::Folder
                 : std::filesystem::exists(file, error)    ? HelpStatus::Damaged
                                                           : HelpStatus::MissingFile;
        return nullptr;
    }
    chmFile* handle = helpFileHeadersHold(file) ? chm_open(file.c_str()) : nullptr;
    if (handle != nullptr && !compressionTablesHold(handle)) {
        chm_close(handle);
        handle = nullptr;
    }
    if (handle == nullptr) {
        status = HelpStatus::Damaged;
        return nullptr;
    }
    status = HelpStatus::Ok;
    return std::unique_ptr<HelpFile>(new HelpFile(handle));
}

HelpFile::~HelpFile() { chm_close(handle_); }

HelpFileRead HelpFile::read(std::string_view page, std::uint64_t limit) const {
    HelpFileRead result;
    // chmlib takes a C string of at most its path length: a longer name names nothing.
    if (page.empty() || page.size() > CHM_MAX_PATHLEN || page.find('\0') != std::string_view::npos) {
        result.status = HelpStatus::MissingPage;
        return result;
    }
    chmUnitInfo unit{};
    if (chm_resolve_object(handle_, std::string(page).c_str(), &unit) != CHM_RESOLVE_SUCCESS) {
        result.status = HelpStatus::MissingPage;
        return result;
    }
    result.size = unit.length;
    if (unit.length > limit) {
        result.status = HelpStatus::PageTooLarge;
        return result;
    }
    result.bytes.resize(static_cast<std::size_t>(unit.length));
    std::uint64_t done = 0;
    while (done < unit.length) {
        const LONGINT64 got = chm_retrieve_object(handle_, &unit, reinterpret_cast<unsigned char*>(result.bytes.data()) + done,
                                                  done, static_cast<LONGINT64>(unit.length - done));
        if (got <= 0) break;
        done += static_cast<std::uint64_t>(got);
    }
    if (done < unit.length) {
        result.status = HelpStatus::Unreadable;
        result.bytes.clear();
    }
    return result;
}

}  // namespace kv

#pragma once
// The lookup cache's record of one folder: the answers of its
// case-insensitive lookups, valid for one stamp of the folder. A record is
// taken back only when every byte of it checks out, so that a file cut short,
// changed, or written by something else is never taken for an answer.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/system/folder_entries.hpp"

namespace kv {

/// An upper-cased name to every entry of the folder equal to it ignoring
/// case, in byte order; none: the folder holds no such entry.
using LookupAnswers = std::map<std::string, std::vector<std::string>, std::less<>>;

/// The folder a record is for: its path as the shell names it, and its state.
/// The path is part of the key as well: two folders that a file system gives
/// one volume and index (a share that reports no file index) never share a record.
struct LookupFolder {
    std::string path;
    FolderStamp stamp;
};

/// Records larger than this are neither written nor read.
inline constexpr std::size_t kMaxLookupRecordBytes = 1 << 20;

/// A name that a lookup may ask and a record may hold: one component (no
/// separator, no NUL that would end it early), and no longer than a file
/// system's names are.
bool isLookupName(std::string_view name);

/// The name of the file that holds a folder's record, from the folder's
/// path and identity (not its times: a new record replaces the old one).
std::string lookupRecordFileName(const LookupFolder& folder);

std::string encodeLookupRecord(const LookupFolder& folder, const LookupAnswers& answers);

/// The answers of a record written for exactly this folder and stamp; nothing
/// when the text is none: another format, another folder or another state of it, a
/// byte cut or changed, or answers that no listing gives (a spelling that is
/// not its name's, names out of order or twice, a name with a separator).
std::optional<LookupAnswers> decodeLookupRecord(std::string_view text, const LookupFolder& folder);

}  // namespace kv

/*
 * Keeps one record file per folder on disk. Loading runs from the file's name through a
 * size-limited read to decoding, and a failure in reading or decoding gives empty answers, so the
 * caller just sees a cache without that folder. Saving encodes first, then makes the cache folder
 * and replaces the file; its outcome is kept in a flag that later saves look at.
 */
#include "host/lookup/lookup_cache.hpp"

#include <cstdio>
#include <memory>
#include <string>
#include <system_error>

#include "host/file_replacement.hpp"
#include "host/system/file_steps.hpp"

namespace kv {

namespace fs = std::filesystem;

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// The whole file when it is no larger than a record may be; nothing otherwise.
std::optional<std::string> readSmallFile(const fs::path& path) {
    const File file(std::fopen(path.string().c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string text;
    char chunk[4096];
    while (const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get())) {
        text.append(chunk, got);
        // Checked after each chunk, so a huge file costs at most one chunk beyond the limit;
        // exactly 1048576 bytes still pass.
        if (text.size() > kMaxLookupRecordBytes) return std::nullopt;
    }
    // A zero from fread means either the end or an error; without this, a failed read would pass
    // for a shorter file.
    if (std::ferror(file.get())) return std::nullopt;
    return text;
}

/// The record written beside the target and renamed over it, not waiting
/// for the disk.
bool replaceWith(const fs::path& target, const std::string& text) {
    SystemFileSteps steps;
    return replaceFile(target, text, steps, Durability::NotFlushed);
}

/// The cache folder, made readable by its owner only when made here.
bool makeFolder(const fs::path& directory) {
    std::error_code error;
    // True only when a folder was created, so one that already existed keeps its permissions.
    if (fs::create_directories(directory, error))
        fs::permissions(directory, fs::perms::owner_all, fs::perm_options::replace, error);
    return fs::is_directory(directory, error);
}

}  // namespace

// Needs directory_ to be set; load and save return before calling it when it is not.
fs::path LookupCache::fileFor(const LookupFolder& folder) const {
    return *directory_ / lookupRecordFileName(folder);
}

LookupAnswers LookupCache::load(const LookupFolder& folder) const {
    if (!directory_) return {};
    const std::optional<std::string> text = readSmallFile(fileFor(folder));
    if (!text) return {};
    std::optional<LookupAnswers> answers = decodeLookupRecord(*text, folder);
    return answers ? std::move(*answers) : LookupAnswers{};
}

void LookupCache::save(const LookupFolder& folder, const LookupAnswers& answers) {
    if (!directory_ || !saving_) return;
    const std::string text = encodeLookupRecord(folder, answers);
    if (text.size() > kMaxLookupRecordBytes) return;
    // One failure ends saving for this object, while load goes on working; a record that is too
    // large has returned above and leaves the flag alone.
    saving_ = makeFolder(*directory_) && replaceWith(fileFor(folder), text);
}

std::string LookupCache::problem() const {
    if (!directory_) return "no folder is named";
    if (!makeFolder(*directory_)) return "cannot be made";
    const fs::path probe = *directory_ / "probe";
    if (!replaceWith(probe, "")) return "cannot be written";
    std::error_code error;
    fs::remove(probe, error);
    return {};
}

}  // namespace kv

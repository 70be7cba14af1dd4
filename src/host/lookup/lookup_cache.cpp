#include "host/lookup/lookup_cache.hpp"

#include <string>
#include <system_error>

#include "host/file_replacement.hpp"
#include "host/system/file_steps.hpp"
#include "host/system/whole_file.hpp"

namespace kv {

namespace fs = std::filesystem;

namespace {

/// The record written beside the target and renamed over it, not waiting
/// for the disk.
bool replaceWith(const fs::path& target, const std::string& text) {
    SystemFileSteps steps;
    return replaceFile(target, text, steps, Durability::NotFlushed) == FileProblem::None;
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
    const WholeFile file = readWholeFile(fileFor(folder), kMaxLookupRecordBytes);
    if (file.state != WholeFile::State::Read) return {};
    std::optional<LookupAnswers> answers = decodeLookupRecord(file.bytes, folder);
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

#include "host/file_replacement.hpp"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <utility>
#include <vector>

#include "host/system/system_text.hpp"

namespace kv {

namespace {

constexpr std::string_view kTemplateEnd = "XXXXXX";

/// The temporary file: closed and removed unless it took the old one's place.
class TemporaryFile {
public:
    TemporaryFile(FileSteps& steps, std::string path) : steps_(steps), path_(std::move(path)) {
        fd_ = steps_.create(path_);
        created_ = fd_ >= 0;
    }
    ~TemporaryFile() {
        if (fd_ >= 0) steps_.close(fd_);
        if (created_ && !placed_) steps_.remove(path_);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool opened() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // The descriptor is given up before the result is known, so that the destructor does not close
    // it again after a failed close.
    bool close() { return steps_.close(std::exchange(fd_, -1)); }
    bool placeAt(const std::string& target) { return placed_ = steps_.rename(path_, target); }

private:
    FileSteps& steps_;
    std::string path_;
    int fd_ = -1;
    bool created_ = false;
    bool placed_ = false;
};

/// The template's name without its last six characters.
std::string templateStem(const std::filesystem::path& target) {
    return '.' + shownPathText(target.filename()) + '.';
}

/// A name that the template gives: the stem, then six letters or digits.
bool isTemporaryName(std::string_view name, std::string_view stem) {
    if (name.size() != stem.size() + kTemplateEnd.size() || name.substr(0, stem.size()) != stem) return false;
    const std::string_view chosen = name.substr(stem.size());
    return std::all_of(chosen.begin(), chosen.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

// The steps take the system's text (a '?' names no file on Windows).
std::string temporaryFileTemplate(const std::filesystem::path& target) {
    return shownPathText(target.parent_path() / hostPath(templateStem(target) + std::string(kTemplateEnd)));
}

FileProblem replaceFile(const std::filesystem::path& target, std::string_view content, FileSteps& steps,
                        Durability durability) {
    const std::string targetName = shownPathText(target);
    const unsigned mode = steps.modeFor(targetName);
    TemporaryFile temporary(steps, temporaryFileTemplate(target));
    const bool replaced = temporary.opened() && steps.write(temporary.fd(), content) &&
                          steps.setMode(temporary.fd(), mode) &&
                          (durability == Durability::NotFlushed || steps.flush(temporary.fd())) &&
                          temporary.close() && temporary.placeAt(targetName);
    if (replaced) return FileProblem::None;
    const FileProblem why = steps.problem();
    return why == FileProblem::None ? FileProblem::Other : why;  // a step that failed without a reason
}

void removeLeftoverTemporaryFiles(const std::filesystem::path& target, FileSteps& steps) {
    const std::string stem = templateStem(target);
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    std::vector<std::string> leftovers;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error))
        if (isTemporaryName(shownPathText(entry->path().filename()), stem))
            leftovers.push_back(shownPathText(entry->path()));
    for (const std::string& leftover : leftovers) steps.remove(leftover);
}

}  // namespace kv

#include "host/file_replacement.hpp"

#include <utility>

#include "host/system/system_text.hpp"

namespace kv {

namespace {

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
    bool close() { return steps_.close(std::exchange(fd_, -1)); }
    bool placeAt(const std::string& target) { return placed_ = steps_.rename(path_, target); }

private:
    FileSteps& steps_;
    std::string path_;
    int fd_ = -1;
    bool created_ = false;
    bool placed_ = false;
};

}  // namespace

bool replaceFile(const std::filesystem::path& target, std::string_view content, FileSteps& steps,
                 Durability durability) {
    // The steps take the system's text (a '?' names no file on Windows).
    const std::string targetName = shownPathText(target);
    const unsigned mode = steps.modeFor(targetName);
    const std::filesystem::path temporaryName = hostPath('.' + shownPathText(target.filename()) + ".XXXXXX");
    TemporaryFile temporary(steps, shownPathText(target.parent_path() / temporaryName));
    return temporary.opened() && steps.write(temporary.fd(), content) &&
           steps.setMode(temporary.fd(), mode) &&
           (durability == Durability::NotFlushed || steps.flush(temporary.fd())) && temporary.close() &&
           temporary.placeAt(targetName);
}

}  // namespace kv

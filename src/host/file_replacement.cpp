/*
 * A replacement is one chain of steps, each run only if the one before succeeded; wherever it
 * stops, the temporary file's destructor cleans up from the descriptor and flags that record how
 * far it came.
 */
#include "host/file_replacement.hpp"

#include <utility>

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

}  // namespace

bool replaceFile(const std::filesystem::path& target, std::string_view content, FileSteps& steps,
                 Durability durability) {
    const std::string targetName = target.string();
    const unsigned mode = steps.modeFor(targetName);
    // "conf/kv.ini" gives "conf/.kv.ini.XXXXXX": in the same folder, the rename stays within one
    // file system.
    TemporaryFile temporary(
        steps, (target.parent_path() / ('.' + target.filename().string() + ".XXXXXX")).string());
    return temporary.opened() && steps.write(temporary.fd(), content) &&
           steps.setMode(temporary.fd(), mode) &&
           (durability == Durability::NotFlushed || steps.flush(temporary.fd())) && temporary.close() &&
           temporary.placeAt(targetName);
}

}  // namespace kv

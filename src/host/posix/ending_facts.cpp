/*
 * Writes an ending's text to standard error or to a file through one shared loop, and reports no
 * failure to the caller, so an unwritable target never holds up the ending.
 */
#include "host/system/ending_facts.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace kv {

namespace {

void writeAll(int descriptor, const char* text, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(descriptor, text, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;  // a terminal that is gone: the line is lost, the ending goes on
        // A short write is no failure: the next round sends the remaining bytes.
        text += written;
        size -= static_cast<std::size_t>(written);
    }
}

}  // namespace

void writeEndingError(const EndingText& text) { writeAll(STDERR_FILENO, text.data(), text.size()); }

void writeEndingFile(const char* path, const EndingText& text, bool replace) {
    const int file = open(path, O_WRONLY | O_CREAT | O_CLOEXEC | (replace ? O_TRUNC : O_APPEND), 0644);
    if (file < 0) return;
    writeAll(file, text.data(), text.size());
    close(file);
}

}  // namespace kv

/*
 * Serves the console on POSIX with unbuffered read and write calls on the three descriptors it is
 * given. Text goes out through writeAll; a key comes in through readOneByte, which changes the
 * terminal's mode for just that read. writeAt and readChar ask anew whether they face a terminal,
 * while gone() also relies on what the constructor saw.
 */
#include "host/system/console.hpp"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace kv {

namespace {

void writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;  // nowhere to write to: the text is lost, the shell goes on
        // A write may take fewer bytes than offered; the loop goes on with the rest.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

/// Puts a terminal into non-canonical mode for one read and back after.
class SingleKeyMode {
public:
    explicit SingleKeyMode(int descriptor) : descriptor_(descriptor) {
        active_ = ::isatty(descriptor) && tcgetattr(descriptor, &saved_) == 0;
        if (!active_) return;
        termios raw = saved_;
        // ISIG is left as it was, so the interrupt key still raises its signal during the read.
        raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        tcsetattr(descriptor_, TCSANOW, &raw);
    }
    ~SingleKeyMode() {
        if (active_) tcsetattr(descriptor_, TCSANOW, &saved_);
    }
    SingleKeyMode(const SingleKeyMode&) = delete;
    SingleKeyMode& operator=(const SingleKeyMode&) = delete;

private:
    int descriptor_;
    termios saved_{};
    bool active_ = false;
};

char readOneByte(int descriptor) {
    SingleKeyMode mode(descriptor);
    char c = '\0';
    for (;;) {
        const ssize_t got = ::read(descriptor, &c, 1);
        if (got == 1) return c;
        if (got < 0 && errno == EINTR) continue;
        // End of input and a failed read both give NUL, which a caller cannot tell from a NUL byte
        // that was read.
        return '\0';
    }
}

}  // namespace

SystemConsole::SystemConsole(StandardStreams streams)
    : streams_(streams), startedOnTerminal_(::isatty(streams.input) == 1) {}

bool SystemConsole::gone() {
    // A pipe whose writer has closed reports POLLHUP too, so input that did not start as a
    // terminal never counts as gone.
    if (!startedOnTerminal_) return false;
    pollfd input{streams_.input, POLLIN, 0};
    if (::poll(&input, 1, 0) == 1 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return true;
    termios modes{};
    return tcgetattr(streams_.input, &modes) != 0 && (errno == EIO || errno == EBADF || errno == ENOTTY);
}

void SystemConsole::writeAt(int line, int column, std::string_view text) {
    if (::isatty(streams_.output))
        writeAll(streams_.output,
                 "\x1b[" + std::to_string(line) + ";" + std::to_string(column) + "H" + std::string(text));
    else
        writeAll(streams_.output, std::string(text) + "\n");
}

char SystemConsole::readChar() {
    // Someone is there to press one; a pipe or a file answers at once.
    const bool person = ::isatty(streams_.input) == 1;
    if (person) writeAll(streams_.output, std::string(" ") + std::string(kPressAKey));
    const char c = readOneByte(streams_.input);
    if (person) writeAll(streams_.output, "\r\n");  // what follows starts a line of its own
    return c;
}

void SystemConsole::diagnostic(std::string_view line) { writeAll(streams_.error, std::string(line) + "\n"); }

}  // namespace kv

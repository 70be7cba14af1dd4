#include "host/system/interrupted_ending.hpp"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace kv {

namespace {

// Read by signal handlers, which have no other way to reach them.
termios normalModes{};
bool haveNormalModes = false;
std::array<char, 64> clearText{};
int realErrorOutput = -1;  ///< standard error while the run-time's message goes nowhere
int nowhere = -1;          ///< /dev/null, opened in advance
constexpr std::array<int, 4> kChained = {SIGINT, SIGQUIT, SIGHUP, SIGTERM};
std::array<struct sigaction, kChained.size()> cobolActions{};

void writeAll(int fd, const char* text, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, text, size);
        if (written <= 0) return;
        text += written;
        size -= static_cast<std::size_t>(written);
    }
}

void writeText(int fd, const char* text) { writeAll(fd, text, std::strlen(text)); }

/// What happened to the program, in the words of the line.
const char* whatHappened(int signal) {
    switch (signal) {
        case SIGINT: return "interrupted (Ctrl+C)";
        case SIGQUIT: return "quit (Ctrl+\\)";
        case SIGHUP: return "cut off (the terminal hung up)";
        case SIGTERM: return "terminated (a kill)";
        default: return "stopped by a signal";
    }
}

/// The exit status a shell shows for a process ended by `signal`.
void writeStatus(int fd, int signal) {
    const int status = 128 + signal;
    const char digits[] = {static_cast<char>('0' + status / 100), static_cast<char>('0' + status / 10 % 10),
                           static_cast<char>('0' + status % 10)};
    writeAll(fd, digits, sizeof digits);
}

/// The last step of the COBOL run-time's ending, after it closed its files.
extern "C" void afterCobolEnding(int signal) {
    if (realErrorOutput >= 0) dup2(realErrorOutput, STDERR_FILENO);
    endInterrupted(signal);
}

/// In front of the COBOL run-time's handler: its message goes nowhere.
extern "C" void beforeCobolEnding(int signal) {
    for (std::size_t i = 0; i < kChained.size(); ++i) {
        if (kChained[i] != signal) continue;
        if (nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        cobolActions[i].sa_handler(signal);
    }
    endInterrupted(signal);  // a run-time that returned
}

}  // namespace

void rememberNormalModes() { haveNormalModes = tcgetattr(STDIN_FILENO, &normalModes) == 0; }

void rememberClearText(const char* clear) {
    clearText.fill('\0');
    if (clear != nullptr && clear != reinterpret_cast<const char*>(-1) && std::strlen(clear) < clearText.size())
        std::strcpy(clearText.data(), clear);
}

void endInterrupted(int signal) {
    if (haveNormalModes) tcsetattr(STDIN_FILENO, TCSADRAIN, &normalModes);
    // The line starts a line of its own: at the top of a cleared screen, or below the program's last.
    if (isatty(STDOUT_FILENO) && clearText[0] != '\0')
        writeText(STDOUT_FILENO, clearText.data());
    else
        writeText(STDERR_FILENO, "\r\n");
    writeText(STDERR_FILENO, "kvshell: the program was ");
    writeText(STDERR_FILENO, whatHappened(signal));
    writeText(STDERR_FILENO, "; kvshell ended (exit status ");
    writeStatus(STDERR_FILENO, signal);
    writeText(STDERR_FILENO, ").\r\n");
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigaction(signal, &fallback, nullptr);
    raise(signal);
    sigset_t only{};
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    _exit(128 + signal);  // a signal whose default is not to end the process
}

void chainCobolInterruptions(void (*registerLast)(void (*)(int))) {
    if (nowhere < 0) nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (realErrorOutput < 0) realErrorOutput = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    registerLast(afterCobolEnding);
    for (std::size_t i = 0; i < kChained.size(); ++i) {
        struct sigaction current {};
        sigaction(kChained[i], nullptr, &current);
        // Only where the run-time put a plain handler of its own.
        if ((current.sa_flags & SA_SIGINFO) != 0 || current.sa_handler == SIG_DFL || current.sa_handler == SIG_IGN)
            continue;
        cobolActions[i] = current;
        struct sigaction chained = current;
        chained.sa_handler = beforeCobolEnding;
        sigaction(kChained[i], &chained, nullptr);
    }
}

}  // namespace kv

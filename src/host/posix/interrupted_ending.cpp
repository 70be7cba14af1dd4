#include "host/posix/interrupted_ending.hpp"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "host/posix/crash_ending.hpp"
#include "host/system/ending_facts.hpp"

namespace kv {

namespace {

// Read by signal handlers, which have no other way to reach them.
termios normalModes{};
bool haveNormalModes = false;
std::array<char, 64> clearText{};
std::array<char, 96> screenEndText{};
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

/// A terminfo string, when it is one.
bool present(const char* capability) {
    return capability != nullptr && capability != reinterpret_cast<const char*>(-1);
}

/// What happened to the program, in the words of the line.
const char* whatHappened(int signal) {
    switch (signal) {
        case SIGINT:
            return "interrupted (Ctrl+C)";
        case SIGQUIT:
            return "quit (Ctrl+\\)";
        case SIGHUP:
            return "cut off (the terminal hung up)";
        case SIGTERM:
            return "terminated (a kill)";
        default:
            return "stopped by a signal";
    }
}

const char* signalName(int signal) {
    return signal == SIGHUP ? "SIGHUP" : signal == SIGTERM ? "SIGTERM" : "a signal";
}

unsigned long statusOf(int signal) { return 128UL + static_cast<unsigned>(signal); }

bool isFault(int signal) {
    return signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL || signal == SIGABRT;
}

/// The last step of the COBOL run-time's ending, after it closed its files.
extern "C" void afterCobolEnding(int signal) {
    if (realErrorOutput >= 0) dup2(realErrorOutput, STDERR_FILENO);
    if (isFault(signal)) endCrashed(signal);  // the run-time's message stays, the program is named after it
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
    if (present(clear) && std::strlen(clear) < clearText.size()) std::strcpy(clearText.data(), clear);
}

void rememberScreenEndText(const char* normalScreen, const char* plainLetters, const char* cursorShown) {
    screenEndText.fill('\0');
    std::size_t used = 0;
    for (const char* piece : {normalScreen, plainLetters, cursorShown}) {
        if (!present(piece)) continue;
        const std::size_t size = std::strlen(piece);
        if (used + size >= screenEndText.size()) continue;
        std::memcpy(screenEndText.data() + used, piece, size);
        used += size;
    }
}

void restoreTerminalForEnding(bool clear) {
    if (haveNormalModes) tcsetattr(STDIN_FILENO, TCSADRAIN, &normalModes);
    if (!isatty(STDOUT_FILENO)) {
        writeText(STDERR_FILENO, "\r\n");
        return;
    }
    writeText(STDOUT_FILENO, screenEndText.data());
    // The line starts a line of its own: at the top of a cleared screen, or below the program's last.
    if (clear && clearText[0] != '\0')
        writeText(STDOUT_FILENO, clearText.data());
    else
        writeText(STDERR_FILENO, "\r\n");
}

void endBySignal(int signal) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigaction(signal, &fallback, nullptr);
    raise(signal);
    sigset_t only{};
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    _exit(static_cast<int>(statusOf(signal)));  // a signal whose default is not to end the process
}

void endInterrupted(int signal) {
    restoreTerminalForEnding(true);
    EndingText line;
    line.add("kvshell: the program was ").add(whatHappened(signal));
    line.add("; kvshell ended (exit status ").addNumber(statusOf(signal)).add(").\r\n");
    writeEndingError(line);
    EndingText traced;
    if (runningProgram()[0] != '\0') traced.add("call ").add(runningProgram()).add(": ");
    traced.add(whatHappened(signal))
        .add("; kvshell ended (exit status ")
        .addNumber(statusOf(signal))
        .add(")");
    EndingText how;
    how.add("was ").add(whatHappened(signal));
    recordEnding({traced.data(), traced.size()}, {how.data(), how.size()});
    endBySignal(signal);
}

void endWithDialogUp(int signal) {
    restoreTerminalForEnding(true);
    EndingText line;
    line.add("kvshell: ended by ").add(signalName(signal)).add("\r\n");
    writeEndingError(line);
    EndingText traced;
    traced.add("ended by ")
        .add(signalName(signal))
        .add(" with the dialog up (exit status ")
        .addNumber(statusOf(signal))
        .add(")");
    EndingText how;
    how.add("was ended by ").add(signalName(signal));
    recordEnding({traced.data(), traced.size()}, {how.data(), how.size()});
    endBySignal(signal);
}

void chainCobolInterruptions(void (*registerLast)(void (*)(int))) {
    if (nowhere < 0) nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (realErrorOutput < 0) realErrorOutput = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    registerLast(afterCobolEnding);
    for (std::size_t i = 0; i < kChained.size(); ++i) {
        struct sigaction current {};
        sigaction(kChained[i], nullptr, &current);
        // Only where the run-time put a plain handler of its own.
        if ((current.sa_flags & SA_SIGINFO) != 0 || current.sa_handler == SIG_DFL ||
            current.sa_handler == SIG_IGN)
            continue;
        cobolActions[i] = current;
        struct sigaction chained = current;
        chained.sa_handler = beforeCobolEnding;
        sigaction(kChained[i], &chained, nullptr);
    }
}

}  // namespace kv

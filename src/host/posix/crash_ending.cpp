/*
 * Turns a fatal fault signal into a reported ending. armCrashEnding installs onFault for the
 * signals in kFaults, and onFault passes straight on to endCrashed. That one restores the
 * terminal, writes a line for the user, records a trace and a reason, and then ends by the same
 * signal; it never returns.
 */
#include "host/posix/crash_ending.hpp"

#include <signal.h>
#include <unistd.h>

#include <array>

#include "host/system/ending_facts.hpp"
#include "host/posix/interrupted_ending.hpp"

namespace kv {

namespace {

struct FaultSignal {
    int signal;
    const char* words;
};
constexpr std::array<FaultSignal, 5> kFaults = {{
    {SIGSEGV, "segmentation fault"},
    {SIGBUS, "bus error"},
    {SIGFPE, "arithmetic error"},
    {SIGILL, "illegal instruction"},
    {SIGABRT, "aborted"},
}};

const char* wordsFor(int signal) {
    for (const FaultSignal& fault : kFaults)
        if (fault.signal == signal) return fault.words;
    return "a fault";
}

/// Its own stack: a program that overflowed its stack has none left for the handler.
alignas(16) std::array<char, 64 * 1024> handlerStack{};

extern "C" void onFault(int signal) { endCrashed(signal); }

}  // namespace

void armCrashEnding() {
    stack_t stack{};
    stack.ss_sp = handlerStack.data();
    stack.ss_size = handlerStack.size();
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = onFault;
    // The default action is back as soon as the handler starts, so a second fault of the same kind
    // inside endCrashed does not run it again.
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const FaultSignal& fault : kFaults) sigaction(fault.signal, &action, nullptr);
}

void showCrashesInABox() {}  // the terminal keeps the line: it does not close with the process

void endCrashed(int signal) {
    restoreTerminalForEnding(false);  // what the program and its run-time wrote stays
    const char* program = runningProgram();
    // An empty name means that no program was running, and the texts then name kvshell itself.
    const bool named = program[0] != '\0';
    const char* words = wordsFor(signal);
    EndingText line;
    line.add("kvshell: ");
    if (named)
        line.add("the program ").add(program).add(" crashed (").add(words).add(")");
    else
        line.add("kvshell crashed (").add(words).add(") outside any program");
    line.add("; kvshell ends\r\n");
    writeEndingError(line);

    // The status follows the shells' convention of 128 plus the signal: SIGSEGV, 11 on Linux, is
    // traced as 139.
    EndingText traced;
    if (named) traced.add("call ").add(program).add(": ");
    traced.add("crashed (")
        .add(words)
        .add("); kvshell ends (exit status ")
        .addNumber(128UL + static_cast<unsigned>(signal))
        .add(")");
    EndingText how;
    how.add("ended when ").add(named ? program : "kvshell").add(" crashed (").add(words).add(")");
    recordEnding({traced.data(), traced.size()}, {how.data(), how.size()});
    endBySignal(signal);
}

}  // namespace kv

#pragma once
// How the run ends when a program that kvshell called crashes (POSIX: the
// signals of a fault, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT; Windows: an
// unhandled exception): as the crash would end it, by the signal (exit
// status 128 + its number) or with the exception's code, but with the
// terminal's normal modes back and one line that names the program and what
// happened, on standard error and in the trace, and a note for the next
// start (ending_facts.hpp). On Windows a message box of the system's says
// the line too: the console may close with the process. Only what is safe
// in a crash handler runs there (docs/reliability.md). Defined in
// posix/crash_ending.cpp and windows/crash_ending.cpp.

namespace kv {

/// Arms the crash ending for the rest of the run; before the COBOL
/// run-time starts, which puts its own handlers in front for its programs
/// (their message is the run-time's, the ending then this one's).
void armCrashEnding();

/// From now on a crash is also told in a message box of the system's
/// (Windows; nothing elsewhere): the window dialog asks for it once it
/// shows, since a clerk then reads the screen, where a scripted run has
/// nobody. Not while the process's error mode turns the system's own crash
/// box off (SEM_NOGPFAULTERRORBOX).
void showCrashesInABox();

}  // namespace kv

/*
 * Reports an exception that nothing handled and ends the process with the exception's code.
 * armCrashEnding notes the console's modes and installs the filter; when a crash comes, the filter
 * restores those modes, writes a line to standard error, records the ending, shows a box if one
 * was asked for, and terminates. The noted modes and the box flag are globals, since the system
 * calls the filter with nothing but the exception.
 */
#include "host/system/crash_ending.hpp"

#include <windows.h>

#include <array>

#include "host/system/ending_facts.hpp"

namespace kv {

namespace {

struct ExceptionWords {
    DWORD code;
    const char* words;
};
constexpr std::array<ExceptionWords, 8> kExceptions = {{
    {EXCEPTION_ACCESS_VIOLATION, "access violation"},
    {EXCEPTION_INT_DIVIDE_BY_ZERO, "division by zero"},
    {EXCEPTION_FLT_DIVIDE_BY_ZERO, "division by zero"},
    {EXCEPTION_STACK_OVERFLOW, "stack overflow"},
    {EXCEPTION_ILLEGAL_INSTRUCTION, "illegal instruction"},
    {EXCEPTION_PRIV_INSTRUCTION, "privileged instruction"},
    {EXCEPTION_IN_PAGE_ERROR, "a page that could not be read"},
    {EXCEPTION_DATATYPE_MISALIGNMENT, "misaligned data"},
}};

/// The console's modes at the start, put back for a shell that shares the console.
DWORD inputMode = 0;
DWORD outputMode = 0;
bool inputKept = false;
bool outputKept = false;
bool boxWanted = false;

// A code missing from the table is given as its number, so the report always says something about
// the cause.
void addWords(EndingText& text, DWORD code) {
    for (const ExceptionWords& exception : kExceptions)
        if (exception.code == code) {
            text.add(exception.words);
            return;
        }
    text.add("exception ").addHex(code);
}

void restoreConsole() {
    if (inputKept) ::SetConsoleMode(::GetStdHandle(STD_INPUT_HANDLE), inputMode);
    if (outputKept) ::SetConsoleMode(::GetStdHandle(STD_OUTPUT_HANDLE), outputMode);
}

// With PAY running, an access violation reads "the program PAY crashed (access violation); kvshell
// ends"; with no program running, "kvshell crashed (access violation) outside any program; kvshell
// ends".
LONG WINAPI onUnhandledException(EXCEPTION_POINTERS* exception) {
    const DWORD code = exception->ExceptionRecord->ExceptionCode;
    // Done before any text is written, so that the report appears under the console's starting
    // modes.
    restoreConsole();
    const char* program = runningProgram();
    const bool named = program[0] != '\0';
    EndingText what;
    if (named)
        what.add("the program ").add(program).add(" crashed (");
    else
        what.add("kvshell crashed (");
    addWords(what, code);
    what.add(named ? ")" : ") outside any program").add("; kvshell ends");
    EndingText line;
    line.add("\r\nkvshell: ").add(what.data()).add("\r\n");
    writeEndingError(line);

    EndingText traced;
    if (named) traced.add("call ").add(program).add(": ");
    traced.add("crashed (");
    addWords(traced, code);
    traced.add("); kvshell ends (exit code ").addHex(code).add(")");
    EndingText how;
    how.add("ended when ").add(named ? program : "kvshell").add(" crashed (");
    addWords(how, code);
    how.add(")");
    // Recorded before the box, which holds the process until someone closes it.
    recordEnding({traced.data(), traced.size()}, {how.data(), how.size()});
    // The system's own crash box is off when the error mode says so (a test, a service): so is this one.
    if (boxWanted && (::GetErrorMode() & SEM_NOGPFAULTERRORBOX) == 0)
        ::MessageBoxA(nullptr, what.data(), "kvshell", MB_OK | MB_ICONERROR | MB_SETFOREGROUND | MB_TOPMOST);
    ::TerminateProcess(::GetCurrentProcess(), code);
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

void showCrashesInABox() { boxWanted = true; }

// Must run before anything changes the console's modes, as the modes found here are the ones put
// back. A redirected stream has no mode, so its flag stays false and it is left alone.
void armCrashEnding() {
    inputKept = ::GetConsoleMode(::GetStdHandle(STD_INPUT_HANDLE), &inputMode) != 0;
    outputKept = ::GetConsoleMode(::GetStdHandle(STD_OUTPUT_HANDLE), &outputMode) != 0;
    ::SetUnhandledExceptionFilter(onUnhandledException);
}

}  // namespace kv

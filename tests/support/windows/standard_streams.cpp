/*
 * Points the process's standard input and output handles at NUL while a callback runs, then
 * restores them and returns its result; the terminal variant returns nullopt without calling its
 * callback.
 */
#include "support/standard_streams.hpp"

#include <windows.h>

namespace kv::support {

unsigned onTheNullDevice(const std::function<unsigned()>& fn) {
    const HANDLE null = ::CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    const HANDLE savedIn = ::GetStdHandle(STD_INPUT_HANDLE);
    const HANDLE savedOut = ::GetStdHandle(STD_OUTPUT_HANDLE);
    ::SetStdHandle(STD_INPUT_HANDLE, null);
    ::SetStdHandle(STD_OUTPUT_HANDLE, null);
    const unsigned result = fn();
    ::SetStdHandle(STD_INPUT_HANDLE, savedIn);
    ::SetStdHandle(STD_OUTPUT_HANDLE, savedOut);
    // CreateFileW reports failure as INVALID_HANDLE_VALUE, not null, so a null check would miss
    // it.
    if (null != INVALID_HANDLE_VALUE) ::CloseHandle(null);
    return result;
}

// A pseudo-console is the system's to attach, not a test's.
std::optional<unsigned> onATerminal(const std::function<unsigned()>&) { return std::nullopt; }

}  // namespace kv::support

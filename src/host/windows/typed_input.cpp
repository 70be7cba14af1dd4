#include "host/system/typed_input.hpp"

#include <windows.h>
#include <cstdlib>

namespace kv {

void discardTypedInput() {
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    // A pipe or a file is a script's input, never typed: only a console's is discarded.
    if (input != INVALID_HANDLE_VALUE && input != nullptr && ::GetConsoleMode(input, &mode))
        if (!::getenv("KV_NOFLUSH")) ::FlushConsoleInputBuffer(input);
}

}  // namespace kv

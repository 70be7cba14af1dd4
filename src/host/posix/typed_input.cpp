/*
 * Drops unread terminal input, and leaves redirected standard input alone.
 */
#include "host/system/typed_input.hpp"

#include <termios.h>
#include <unistd.h>

namespace kv {

void discardTypedInput() {
    if (::isatty(STDIN_FILENO)) ::tcflush(STDIN_FILENO, TCIFLUSH);
}

}  // namespace kv

#pragma once
// Text for the terminal a person reads (kvshell --check's report): in the
// character set it shows, which on POSIX is the locale's (LANG, LC_ALL,
// LC_CTYPE) and on Windows the console's output code page. Defined in
// posix/terminal_text.cpp and windows/terminal_text.cpp.

#include <string>
#include <string_view>

namespace kv {

/// `utf8` in the terminal's character set; a character that set cannot hold
/// becomes '?'. Unchanged where that set is UTF-8 or cannot be told, and on
/// Windows where standard output is no console (a file or a pipe, which a
/// script or an editor reads as UTF-8, like the JSON report).
std::string inTerminalText(std::string_view utf8);

}  // namespace kv

#pragma once
// A Windows command line split into its program and arguments, by the rules a
// Windows program's start-up code applies, so that a command line means here
// what it means there. No shell ever sees it.

#include <string>
#include <string_view>
#include <vector>

namespace kv {

/// The command line a blank-padded field holds: up to a NUL, without the
/// trailing blanks.
std::string_view commandLineInField(std::string_view field);

/// Blanks and tabs separate. The program ends at the first blank, or, when it
/// begins with a double quote, at the next one (backslashes are plain there).
/// In an argument double quotes group and are dropped; "" inside a quoted part
/// is one literal quote; 2n backslashes before a quote give n backslashes and
/// the quote groups, 2n+1 give n backslashes and a literal quote; other
/// backslashes are plain. Leading blanks are skipped. Empty: nothing.
std::vector<std::string> splitCommandLine(std::string_view commandLine);

/// The command line after its program, as it stands (the blanks before the
/// first argument kept), by the same rule for where the program ends.
std::string_view argumentsAfterProgram(std::string_view commandLine);

/// One argument written so that splitCommandLine gives it back: quoted when it
/// is empty or holds a blank, a tab or a quote, with the backslashes before a
/// quote (and before the closing quote) doubled.
std::string quotedArgument(std::string_view argument);

}  // namespace kv

#pragma once
// Keys and values as a settings file holds them.
//
// A value may stand in one pair of matching double or single quotes, which
// are not part of it: sites quote paths that hold blanks. The quotes let a
// value keep blanks at its ends, which are otherwise not part of it.

#include <string>
#include <string_view>

namespace kv {

/// The value a setting's text stands for: one pair of matching double or
/// single quotes around it removed.
std::string_view withoutSurroundingQuotes(std::string_view text);

/// The text that stands for a value: the value itself, or the value in double
/// quotes when read back it would otherwise change (a blank or tab at an end,
/// or matching quotes around it).
std::string settingText(std::string_view value);

/// A key the file can hold: not empty, no control character, no "=", not
/// beginning with a comment mark or "[", no blank at either end.
bool isStorableKey(std::string_view key);

/// A value the file can hold on one line: no control character.
bool isStorableValue(std::string_view value);

}  // namespace kv

#pragma once
// The entry symbol of a program name, encoded as a COBOL PROGRAM-ID is, so
// that a program compiled by a COBOL compiler and one written in C agree.

#include <string>
#include <string_view>

namespace kv {

/// Letters, digits and '_' are kept; '-' becomes "__"; any other byte '_' and
/// two upper-case hex digits; a leading digit gets a '_' prefix.
/// "XFER-MENU" is XFER__MENU.
std::string entrySymbol(std::string_view programName);

}  // namespace kv

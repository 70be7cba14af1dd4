#pragma once
// Letter case of file names as the system sees it, for every look-up that
// ignores case and for the names the folder list shows. Windows: the ANSI
// code page, as CharUpperBuffA upper-cases (posix/ and windows/
// file_name_case.cpp define upperFileName). Linux: each UTF-8 character
// by Unicode's simple upper case, whatever the user's locale says, so that a
// name found in one session is found in every other.

#include <string>
#include <string_view>

namespace kv {

/// The name upper-cased, as long as the name in bytes: a character whose
/// upper case takes another number of bytes (Linux) stays as it is, so that
/// an upper-cased name fits wherever the name did. Bytes that are no
/// character pass through.
std::string upperFileName(std::string_view name);

/// Equal ignoring letter case, by the rule above.
bool equalFileNames(std::string_view a, std::string_view b);

}  // namespace kv

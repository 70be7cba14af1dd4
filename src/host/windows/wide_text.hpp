#pragma once
// The system's text (the ANSI code page) and the system's UTF-16, converted
// by the system's own functions; for the W functions of the file system and
// of the window.

#include <string>
#include <string_view>

#include "host/system/system_text.hpp"

namespace kv {

/// Text of a code page (CP_ACP, CP_UTF8) as UTF-16.
std::wstring wideFromCodePage(std::string_view bytes, unsigned codePage);

/// UTF-16 in the system's text; a character it cannot hold becomes '?' and
/// the answer says it is not whole.
SystemText systemTextFromWide(std::wstring_view wide);

inline std::wstring wideFromSystemText(std::string_view text) { return wideFromCodePage(text, 0 /* CP_ACP */); }

}  // namespace kv

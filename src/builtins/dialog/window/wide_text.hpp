#pragma once
// The data block's bytes (the system's ANSI code page, as the suite's other
// programs write them) and the window's UTF-16 text.

#include <string>
#include <string_view>

#include "host/system/system_text.hpp"

namespace kv::dialog {

std::wstring wideText(std::string_view bytes);
/// Characters the code page cannot hold become '?', and the text says it is
/// not whole (no look-alike letter: "Łódź" must not name the folder "Lodz").
SystemText byteText(std::wstring_view wide);
/// A part's label with its hotkey letter marked for underlining ("&Open").
std::wstring labelWithMnemonic(std::string_view label, char hotkey);

}  // namespace kv::dialog

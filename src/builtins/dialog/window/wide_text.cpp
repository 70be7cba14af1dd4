/*
 * Converts between the block's bytes and the window's UTF-16, and marks hotkeys in labels.
 */
#include "builtins/dialog/window/wide_text.hpp"

#include "host/paths/ascii_case.hpp"

namespace kv::dialog {

std::wstring wideText(std::string_view bytes) { return wideFromSystemText(bytes); }

SystemText byteText(std::wstring_view wide) { return systemTextFromWide(wide); }

std::wstring labelWithMnemonic(std::string_view label, char hotkey) {
    std::wstring text;
    bool marked = false;
    for (const char c : label) {
        // The first match alone is marked, whatever its case: "Open" with 'o' gives "&Open".
        if (!marked && upperAscii(c) == upperAscii(hotkey)) {
            text.push_back(L'&');
            marked = true;
        }
        text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    }
    return text;
}

}  // namespace kv::dialog

/*
 * Turns a Windows error number into one line of text that always ends with the number.
 */
#include "host/windows/system_message.hpp"

namespace kv {

std::string systemMessage(DWORD error) {
    char text[512] = {};
    const DWORD length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                          error, 0, text, sizeof text, nullptr);
    std::string message(text, length);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
        message.pop_back();
    // FormatMessageA returns length 0 when it finds no text, so this wording takes its place.
    if (message.empty()) message = "cannot be opened";
    return message + " (error " + std::to_string(error) + ")";
}

}  // namespace kv

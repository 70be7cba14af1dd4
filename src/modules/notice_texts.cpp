/*
 * Builds notices from the blocks of the error report and the message panel, and lays a notice out
 * as one line. An error's text comes from a fixed table or, for one code, from the block itself;
 * text taken from a block passes through printable first.
 */
#include "modules/notice_texts.hpp"

#include <algorithm>

#include "record/control_bytes.hpp"

namespace kv {

namespace {

struct CodeText {
    std::string_view code;
    std::string_view text;
};

constexpr CodeText kErrorTexts[] = {
    {"600", "no data folder found in the program folder"},
    {"601", "the current folder cannot be read"},
    {"602", "the program folder cannot be searched"},
    {"603", "the program folder cannot be read or the data folder cannot be created"},
    {"704", "the data folder is in use and was not removed"},
    {"852", "the menu program cannot be started"},
};

constexpr std::string_view kProgramNotFound = "030";
constexpr std::string_view kUnknownError = "an unexpected error occurred";

/// Blocks come from programs and users: a control byte must not reach the
/// terminal, where it could move the cursor or change its settings.
std::string printable(std::string_view text) {
    std::string shown(text);
    std::replace_if(shown.begin(), shown.end(), isControlByte, '?');
    return shown;
}

std::string_view withoutBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // For "  ab " the first filled position is 2 and the last is 3, which gives a length of 2.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string errorText(std::string_view code, std::string_view blockText) {
    // This code has no fixed text: the block's own words are the answer, and they may be empty.
    if (code == kProgramNotFound) return printable(withoutBlanks(blockText));
    for (const CodeText& entry : kErrorTexts)
        if (entry.code == code) return std::string(entry.text);
    return std::string(kUnknownError);
}

std::string errorText(std::string_view code, std::string_view blockText, std::string_view detail) {
    std::string text = errorText(code, blockText);
    const std::string_view words = withoutBlanks(detail);
    // Code "601" with the detail " X " gives "the current folder cannot be read: X"; a blank
    // detail adds no colon.
    if (!words.empty()) text += ": " + printable(words);
    return text;
}

Notice errorNotice(const ErrorReportBlock& block) {
    return {Notice::Kind::Error, printable(block.code.view()),
            errorText(block.code.view(), block.text.view(), block.trailer.view())};
}

Notice messageNotice(const MessagePanelBlock& block) {
    return {Notice::Kind::Message, "", printable(block.text.trimmed())};
}

std::string noticeLine(const Notice& notice) {
    // Messages carry an empty code, so they must leave before the error prefix is added.
    if (notice.kind == Notice::Kind::Message) return notice.text;
    // Code "030" with blank text and trailer ends here as "error 030".
    if (notice.text.empty()) return "error " + notice.code;
    return "error " + notice.code + ": " + notice.text;
}

}  // namespace kv

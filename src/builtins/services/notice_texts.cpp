/*
 * Builds the notices for error and message blocks and turns a notice into one line. An error's
 * code picks a fixed text, or the block's own text for suite::kProgramNotFound, and the failure
 * detail follows it. Text from a block or from the detail passes through printable on its way into
 * a notice.
 */
#include "builtins/services/notice_texts.hpp"

#include <algorithm>

#include "record/control_bytes.hpp"
#include "record/suite_names.hpp"

namespace kv {

namespace {

struct CodeText {
    std::string_view code;
    std::string_view text;
};

/// Code 030 (suite::kProgramNotFound) carries its own text.
constexpr CodeText kErrorTexts[] = {
    {suite::kNoDataFolder, "no data folder found in the program folder"},
    {suite::kCurrentFolderUnreadable, "the current folder cannot be read"},
    {suite::kProgramFolderNotSearchable, "the program folder cannot be searched"},
    {suite::kFolderUnreadableOrNotCreated,
     "the program folder cannot be read or the data folder cannot be created"},
    {suite::kFolderInUse, "the data folder is in use and was not removed"},
    {suite::kMenuNotStarted, "the menu program cannot be started"},
};

constexpr std::string_view kUnknownError = "an unexpected error occurred";

/// Blocks come from programs and users: a control byte must not reach the
/// terminal, where it could move the cursor or change its settings.
std::string printable(std::string_view text) {
    std::string shown(text);
    // One byte becomes one '?', so the length stays the same: an escape byte before "[2J" gives
    // "?[2J".
    std::replace_if(shown.begin(), shown.end(), isControlByte, '?');
    return shown;
}

// The result is a view into the argument and lives no longer than the text behind it.
std::string_view withoutBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Text that is empty or all blanks ends here, as substr would throw on npos.
    if (first == std::string_view::npos) return {};
    // For "  ab " first is 2 and the last non-blank is at 3, so the length is 3 - 2 + 1 = 2.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string errorText(std::string_view code, std::string_view blockText) {
    if (code == suite::kProgramNotFound) return printable(withoutBlanks(blockText));
    for (const CodeText& entry : kErrorTexts)
        if (entry.code == code) return std::string(entry.text);
    return std::string(kUnknownError);
}

std::string errorText(std::string_view code, std::string_view blockText, std::string_view detail) {
    std::string text = errorText(code, blockText);
    const std::string_view words = withoutBlanks(detail);
    // A detail of blanks only adds nothing, not even the colon.
    if (!words.empty()) text += ": " + printable(words);
    return text;
}

Notice errorNotice(const ErrorReportBlock& block, std::string_view detail) {
    // The code is cleaned only for display; the lookup gets the block's bytes as they are.
    return {Notice::Kind::Error, printable(block.code.view()),
            errorText(block.code.view(), block.text.view(), detail)};
}

Notice messageNotice(const MessagePanelBlock& block) {
    return {Notice::Kind::Message, "", printable(block.text.trimmed())};
}

std::string noticeLine(const Notice& notice) {
    if (notice.kind != Notice::Kind::Error) return notice.text;
    if (notice.text.empty()) return "error " + notice.code;
    return "error " + notice.code + ": " + notice.text;
}

}  // namespace kv

/*
 * Tests a typed folder name against one rule after another and returns the message of the first
 * rule broken. isPlainFolderName only asks whether there was a message, so the two cannot
 * disagree.
 */
#include "record/folder_name.hpp"

#include <algorithm>

#include "record/control_bytes.hpp"

namespace kv {

namespace {

constexpr std::string_view kForbiddenCharacters = "\\/:*?\"<>|";

bool isForbiddenCharacter(char c) {
    return isControlByte(c) || kForbiddenCharacters.find(c) != std::string_view::npos;
}

}  // namespace

std::optional<std::string_view> folderNameProblem(std::string_view name) {
    if (name.empty()) return "A folder name may not be empty.";
    // The 40 in the message is plain text and must change together with kMaxTypedFolderName.
    if (name.size() > kMaxTypedFolderName) return "A folder name may have at most 40 characters.";
    if (name == "." || name == "..") return "A folder name may not be . or ..";
    // Runs before the next test, which also matches control bytes, so these get their own message.
    if (std::any_of(name.begin(), name.end(), isControlByte)) return "A folder name may not contain control characters.";
    if (std::any_of(name.begin(), name.end(), isForbiddenCharacter))
        return "A folder name may not contain \\ / : * ? \" < > or |.";
    // back() needs a non-empty name, which the first test ensures.
    if (name.back() == '.' || name.back() == ' ') return "A folder name may not end with a dot or a blank.";
    return std::nullopt;
}

bool isPlainFolderName(std::string_view name) { return !folderNameProblem(name); }

}  // namespace kv

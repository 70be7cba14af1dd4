/*
 * Tests a typed folder name against a chain of rules, the first broken one giving the message, and
 * builds folder paths in a fixed 100-character field. isPlainFolderName() reuses the chain, so its
 * answer always agrees with the message. folderPath() runs none of these tests and reports a cut
 * path through its whole flag.
 */
#include "folders/folder_path.hpp"

#include <algorithm>

#include "record/field_writer.hpp"
#include "shell/program_folder.hpp"

namespace kv {

namespace {

constexpr std::string_view kForbiddenCharacters = "\\/:*?\"<>|";

bool isControlCharacter(char c) {
    // Where char is signed, bytes from 0x80 up would be negative and pass for control characters
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

bool isForbiddenCharacter(char c) {
    return isControlCharacter(c) || kForbiddenCharacters.find(c) != std::string_view::npos;
}

}  // namespace

std::optional<std::string_view> folderNameProblem(std::string_view name) {
    if (name.empty()) return "A folder name may not be empty.";
    if (name.size() > kMaxTypedFolderName) return "A folder name may have at most 40 characters.";
    if (name == "." || name == "..") return "A folder name may not be . or ..";
    if (std::any_of(name.begin(), name.end(), isControlCharacter))
        return "A folder name may not contain control characters.";
    if (std::any_of(name.begin(), name.end(), isForbiddenCharacter))
        return "A folder name may not contain \\ / : * ? \" < > or |.";
    // back() needs a non-empty name, which the first test ensures.
    if (name.back() == '.' || name.back() == ' ') return "A folder name may not end with a dot or a blank.";
    return std::nullopt;
}

bool isPlainFolderName(std::string_view name) { return !folderNameProblem(name); }

FolderPath folderPath(const WorkingRecord& record, std::string_view folderName, Quoting quoting) {
    FolderPath path{};
    path.text.blank();
    FieldWriter writer(path.text);
    const std::string_view name = upToDoubleBlank(folderName);
    if (quoting == Quoting::Quoted) writer.append("\"");
    writer.append(programFolderText(record)).append("\\");
    // The program folder text is at most 83 characters: only the name is ever cut.
    path.whole = writer.room() >= name.size();
    writer.append(name);
    if (quoting == Quoting::Quoted) {
        // With an 83-character program folder, the opening quote and backslash leave 15 places: a
        // 15-character name fits but leaves none for the closing quote, so whole becomes false.
        path.whole = path.whole && !writer.full();
        writer.append("\"");
    }
    return path;
}

}  // namespace kv

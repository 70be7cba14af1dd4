/*
 * Decides whether a folder name is acceptable and, if not, gives the reason as text. The checks
 * are layered: newFolderNameProblem first runs typedFolderNameProblem, which ends in
 * folderNameProblem, and the first problem found is the answer. No value means the name passed.
 * The reasons are string literals, so the returned views stay valid.
 */
#include "record/folder_name.hpp"

#include <algorithm>
#include <array>

#include "record/control_bytes.hpp"

namespace kv {

namespace {

constexpr std::string_view kForbiddenCharacters = "\\/:*?\"<>|";

bool isForbiddenCharacter(char c) {
    return isControlByte(c) || kForbiddenCharacters.find(c) != std::string_view::npos;
}

/// The names Windows gives to devices in every folder.
constexpr std::array<std::string_view, 4> kDeviceNames = {"CON", "PRN", "AUX", "NUL"};
/// Followed by one digit 1-9.
constexpr std::array<std::string_view, 2> kNumberedDeviceNames = {"COM", "LPT"};

// Only a is raised to upper case, so b must already be in capitals, as the device tables are. The
// length test comes first because std::equal would otherwise read past a shorter b.
bool sameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'a' && x <= 'z' ? static_cast<char>(x - 'a' + 'A') : x) == y;
           });
}

/// CON, con.txt, "COM1 .dat": Windows opens the device whatever follows a dot
/// and ignores blanks before it.
bool isDeviceName(std::string_view name) {
    // Without a dot the whole name is the stem. "COM1 .dat" becomes "COM1 " and then "COM1".
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
    const auto among = [](std::string_view part, const auto& names) {
        return std::any_of(names.begin(), names.end(),
                           [part](std::string_view device) { return sameLetters(part, device); });
    };
    if (among(stem, kDeviceNames)) return true;
    // The length test guards stem[3] and lets "COM10" through; "COM0" fails the digit range.
    return stem.size() == 4 && stem[3] >= '1' && stem[3] <= '9' &&
           among(stem.substr(0, 3), kNumberedDeviceNames);
}

}  // namespace

std::optional<std::string_view> folderNameProblem(std::string_view name) {
    if (name.empty()) return "A folder name may not be empty.";
    if (name.size() > kMaxTypedFolderName) return "A folder name may have at most 40 characters.";
    if (name == "." || name == "..") return "A folder name may not be . or ..";
    if (std::any_of(name.begin(), name.end(), isControlByte))
        return "A folder name may not contain control characters.";
    // Control characters were answered above with their own message, so only the listed characters
    // get here.
    if (std::any_of(name.begin(), name.end(), isForbiddenCharacter))
        return "A folder name may not contain \\ / : * ? \" < > or |.";
    // back() needs a character, which the empty test at the top ensures.
    if (name.back() == '.' || name.back() == ' ') return "A folder name may not end with a dot or a blank.";
    return std::nullopt;
}

std::optional<std::string_view> typedFolderNameProblem(std::string_view typed) {
    if (!typed.empty() && typed.front() == ' ') return "A folder name may not begin with a blank.";
    if (typed.find("  ") != std::string_view::npos)
        return "A folder name may not contain two blanks in a row.";
    return folderNameProblem(typed);
}

std::optional<std::string_view> newFolderNameProblem(std::string_view typed) {
    if (const auto problem = typedFolderNameProblem(typed)) return problem;
    // Asked before the dot rule, so "CON.TXT" is refused as a device and not for its dot.
    if (isDeviceName(typed)) return "CON, PRN, AUX, NUL, COM1-COM9 and LPT1-LPT9 name devices, not folders.";
    if (typed.find('.') != std::string_view::npos)
        return "A folder name may not contain a dot: the list shows no folder with one.";
    return std::nullopt;
}

bool isPlainFolderName(std::string_view name) { return !folderNameProblem(name); }

}  // namespace kv

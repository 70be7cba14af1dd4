#include "shell/folders/typed_data_path.hpp"

#include <algorithm>

#include "shell/context/program_folder.hpp"

namespace kv {

namespace {

constexpr std::string_view kWrongForm = "Type the data path as D:\\FOLDER or \\\\SERVER\\SHARE\\FOLDER.";
constexpr std::string_view kTooLong = "A data path may have at most 60 characters.";
constexpr std::string_view kDotParts = "A data path may not contain . or .. as a folder.";
/// A start reads a drive root back as another place (its split rule puts the
/// whole value after the drive).
constexpr std::string_view kDriveRoot = "A data path must name a folder on the drive, as D:\\FOLDER.";
constexpr std::string_view kPartEnd = "A folder in a data path may not end with a blank or a dot.";
constexpr std::string_view kDoubleBlank = "A data path may not contain two blanks in a row.";

std::string_view trimmedBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool isDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool isDrivePath(std::string_view path) {
    return path.size() >= 3 && isDriveLetter(path[0]) && path.substr(1, 2) == ":\\";
}

/// "\\SERVER\SHARE": a server and a share, neither empty.
bool isNetworkPath(std::string_view path) {
    if (!beginsWithTwoBackslashes(path)) return false;
    const std::size_t shareStart = path.find('\\', 2);
    if (shareStart == std::string_view::npos || shareStart == 2) return false;
    const std::size_t shareEnd = path.find('\\', shareStart + 1);
    return (shareEnd == std::string_view::npos ? path.size() : shareEnd) > shareStart + 1;
}

/// One backslash between parts: a slash separates as a backslash does, a
/// second backslash after the network path's two would make a drive path
/// read back as a network path at the next start, and a trailing one would be
/// doubled in every path built on the value. A drive root keeps its own.
std::string withSingleBackslashes(std::string_view typed) {
    std::string path;
    for (const char c : typed) {
        const char separator = c == '/' ? '\\' : c;
        const bool repeated = separator == '\\' && path.size() >= 2 && path.back() == '\\';
        if (!repeated) path += separator;
    }
    const std::size_t keep = isDrivePath(path) ? 3 : 2;
    while (path.size() > keep && path.back() == '\\') path.pop_back();
    return path;
}

/// The first refusal that one of the path's folder names earns: "." and ".."
/// are not resolved, and Windows drops a blank or dot at a name's end, so
/// that the next start would look for another name.
std::optional<std::string_view> partRefusal(std::string_view path) {
    std::size_t start = beginsWithTwoBackslashes(path) ? 2 : 3;
    while (start < path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part == "." || part == "..") return kDotParts;
        if (!part.empty() && (part.back() == ' ' || part.back() == '.')) return kPartEnd;
        start = end + 1;
    }
    return std::nullopt;
}

std::optional<std::string_view> refusalOf(std::string_view path) {
    if (!isDrivePath(path) && !isNetworkPath(path)) return kWrongForm;
    // A second ":" would be read back as the end of the path at the next start.
    if (path.find(':', 2) != std::string_view::npos) return kWrongForm;
    if (isDrivePath(path) && path.size() == 3) return kDriveRoot;
    if (const auto refusal = partRefusal(path)) return refusal;
    if (path.find("  ") != std::string_view::npos) return kDoubleBlank;
    if (path.size() > kMaxDataPath) return kTooLong;
    return std::nullopt;
}

}  // namespace

TypedDataPath readTypedDataPath(std::string_view field) {
    TypedDataPath typed;
    typed.path = withSingleBackslashes(trimmedBlanks(field));
    if (const auto refusal = refusalOf(typed.path)) typed.refusal = std::string(*refusal);
    return typed;
}

std::string_view pathRoot(std::string_view path) {
    if (isDrivePath(path)) return path.substr(0, 3);
    const std::size_t shareEnd = path.find('\\', path.find('\\', 2) + 1);
    return path.substr(0, shareEnd);
}

}  // namespace kv

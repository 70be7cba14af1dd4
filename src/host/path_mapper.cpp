/*
 * Translates paths between the drive letters used inside the shell and folders of the host. The
 * constructor fills the drive table, and both directions read it. Going to the host, a path is cut
 * into components, "." and ".." are resolved on the text alone, and each remaining component is
 * then matched against the entries on disk. Going back works purely on the text of the paths and
 * reads no folder.
 */
#include "host/path_mapper.hpp"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

namespace kv {

namespace fs = std::filesystem;

namespace {

// The cast is needed because toupper is undefined for negative values, which a plain char above
// 127 may have.
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return upper(x) == upper(y); });
}

std::vector<std::string> components(std::string_view path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            // Empty components are dropped, so leading, doubled and trailing separators leave no
            // trace: "\A\\B/" gives "A" and "B".
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

/// The existing entry of a folder that matches a name: exact first, then ignoring case.
std::string existingName(const fs::path& folder, const std::string& name) {
    std::error_code error;
    if (fs::exists(folder / name, error)) return name;
    // An unreadable or absent folder ends the loop through the error code, and the name is then
    // kept as given. When several entries differ only in case, the first one listed wins, and that
    // order is up to the file system.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string candidate = it->path().filename().string();
        if (sameIgnoringCase(candidate, name)) return candidate;
    }
    return name;
}

/// Appends the components to a root; "." is skipped, ".." may not climb above the root.
std::optional<fs::path> descend(fs::path root, const std::vector<std::string>& parts) {
    std::vector<std::string> kept;
    for (const std::string& part : parts) {
        if (part == ".") continue;
        if (part == "..") {
            // Checked step by step: "A\..\..\B" fails at its second "..", although a name follows
            // it.
            if (kept.empty()) return std::nullopt;
            kept.pop_back();
            continue;
        }
        kept.push_back(part);
    }
    fs::path host = std::move(root);
    // Each name is looked up in the folder matched so far, so the components must be handled from
    // left to right.
    for (const std::string& part : kept) host /= existingName(host, part);
    return host;
}

}  // namespace

PathMapper::PathMapper(std::string_view drives, std::optional<fs::path> uncRoot)
    : uncRoot_(std::move(uncRoot)) {
    std::size_t start = 0;
    while (start < drives.size()) {
        // Without a further semicolon find gives npos, which min turns into the end of the text,
        // so the last entry needs no semicolon.
        const std::size_t end = std::min(drives.find(';', start), drives.size());
        const std::string_view entry = drives.substr(start, end - start);
        // An entry needs a letter, "=" and at least one more character; others are skipped. A
        // letter named twice keeps its last folder.
        if (entry.size() > 2 && entry[1] == '=' && std::isalpha(static_cast<unsigned char>(entry[0])))
            drives_[upper(entry[0])] = fs::path(entry.substr(2));
        start = end + 1;
    }
}

PathMapper PathMapper::fromSettings(const HostSettings& settings) {
    return PathMapper(settings.drives, settings.uncRoot);
}

std::optional<fs::path> PathMapper::toHost(std::string_view windowsPath) const {
    if (windowsPath.substr(0, 2) == "\\\\") {
        if (!uncRoot_) return std::nullopt;
        const std::vector<std::string> parts = components(windowsPath);
        // Server and share are both required; they become the first two folders below the root.
        if (parts.size() < 2) return std::nullopt;
        return descend(*uncRoot_, parts);
    }
    if (windowsPath.size() >= 2 && windowsPath[1] == ':') {
        auto drive = drives_.find(upper(windowsPath[0]));
        if (drive == drives_.end()) return std::nullopt;
        return descend(drive->second, components(windowsPath.substr(2)));
    }
    std::error_code error;
    const fs::path current = fs::current_path(error);
    if (error) return std::nullopt;
    return descend(current, components(windowsPath));
}

std::optional<std::string> PathMapper::toWindows(const fs::path& hostPath) const {
    const fs::path path = hostPath.lexically_normal();
    std::optional<std::string> best;
    std::size_t bestLength = 0;
    for (const auto& [letter, folder] : drives_) {
        const fs::path root = folder.lexically_normal();
        const fs::path relative = path.lexically_relative(root);
        // Empty means the two paths have no relation, and a leading ".." that the path lies
        // outside the drive: "/srv/pay" seen from "/srv/accounts" is "../pay".
        if (relative.empty() || *relative.begin() == "..") continue;
        const std::size_t length = root.string().size();
        // The longest folder wins, so with D on "/srv" and E on "/srv/accounts" a file in the
        // latter gets E. At equal length the earlier letter stays, as the map is sorted.
        if (best && length <= bestLength) continue;
        std::string windows = std::string(1, letter) + ":\\";
        if (relative != ".") {
            std::string rest = relative.string();
            std::replace(rest.begin(), rest.end(), '/', '\\');
            windows += rest;
        }
        // Removes the separator left by a host path that ended in one, but keeps the three
        // characters of a bare "D:\".
        if (!windows.empty() && windows.back() == '\\' && windows.size() > 3) windows.pop_back();
        best = windows;
        bestLength = length;
    }
    return best;
}

}  // namespace kv

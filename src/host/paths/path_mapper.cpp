#include "host/paths/path_mapper.hpp"

#include <system_error>

#include "host/paths/ascii_case.hpp"
#include "host/paths/file_lookup.hpp"
#include "host/system/system_text.hpp"
#include "host/variables/list_items.hpp"
#include "host/system/platform.hpp"
#include "host/paths/windows_path.hpp"
#include "record/field.hpp"

namespace kv {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> components(std::string_view path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (!isPathSeparator(c)) {
            part += c;
        } else if (!part.empty()) {
            parts.push_back(std::move(part));
            part.clear();
        }
    }
    if (!part.empty()) parts.push_back(std::move(part));
    return parts;
}

/// Absolute, normal, and without a trailing separator, so that folders compare by components.
fs::path normalFolder(const fs::path& folder) {
    std::error_code error;
    const fs::path absolute = fs::absolute(folder, error);  // may be empty when the current folder is gone
    fs::path normal = (error ? folder : absolute).lexically_normal();
    // "/srv/accounts/" loses its last separator; "/" has no relative path and stays whole.
    if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
    return normal;
}

/// Appends the components to a root: "." is skipped and ".." drops the
/// component before it, by name; climbing above the root gives nothing.
std::optional<fs::path> descend(fs::path root, const std::vector<std::string>& parts) {
    std::vector<std::string> kept;
    for (const std::string& part : parts) {
        if (part == ".") continue;
        if (part != "..") {
            kept.push_back(part);
        } else if (kept.empty()) {
            return std::nullopt;
        } else {
            kept.pop_back();
        }
    }
    fs::path host = std::move(root);
    bool existing = true;  // below a missing component nothing exists: no more lookups
    for (const std::string& part : kept) {
        std::optional<std::string> name = existing ? existingEntryName(host, part) : std::nullopt;
        existing = name.has_value();
        host /= hostPath(name ? *name : part);
    }
    return host;
}

/// A network path of the system's own (\\SERVER\SHARE\...) as it is, where
/// Windows paths are native.
std::optional<std::string> nativeNetworkPath(const fs::path& path) {
    if (!platform::kWindowsPathsAreNative) return std::nullopt;
    std::optional<std::string> shown = pathText(path);
    if (!shown) return std::nullopt;
    std::string text = std::move(*shown);
    for (char& c : text)
        if (c == '/') c = '\\';
    if (!isNetworkPath(text)) return std::nullopt;
    while (text.size() > 2 && text.back() == '\\') text.pop_back();
    return text;
}

}  // namespace

PathMapper::PathMapper(std::string_view drives, std::optional<fs::path> uncRoot) {
    if (uncRoot) uncRoot_ = normalFolder(*uncRoot);
    for (std::string_view entry : listItems(drives, ';')) {
        while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
        entry = withoutTrailingBlanks(entry);
        if (entry.size() > 2 && entry[1] == '=' && isDriveLetter(entry[0]))
            drives_[upperAscii(entry[0])] = normalFolder(hostPath(entry.substr(2)));
    }
    if (!platform::kWindowsPathsAreNative) {
        // The drive of last resort, as Wine keeps its Z:, so that every
        // folder (the one a session starts in above all) has a Windows name.
        drives_.try_emplace('Z', fs::path("/"));
    } else if (drives_.empty()) {
        // Where drive letters are the system's own, each names itself unless mapped.
        systemDrives_ = true;
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            drives_[letter] = fs::path(std::string{letter, ':', '\\'});
    }
}

PathMapper PathMapper::fromVariables(const KvVariables& variables) {
    return PathMapper(variables.drives, variables.uncRoot);
}

std::optional<fs::path> PathMapper::toHost(std::string_view windowsPath) const {
    if (windowsPath.find('\0') != std::string_view::npos) return std::nullopt;
    // Tested before the relative case, which would take the leading separator for a path rooted on
    // the current drive.
    if (isNetworkPath(windowsPath)) return uncToHost(components(windowsPath));
    if (!startsWithDrive(windowsPath)) return relativeToHost(windowsPath);
    const auto drive = drives_.find(upperAscii(windowsPath[0]));
    if (drive == drives_.end()) return std::nullopt;
    return descend(drive->second, components(windowsPath.substr(2)));
}

std::optional<fs::path> PathMapper::uncToHost(const std::vector<std::string>& parts) const {
    if (parts.size() < 2 || (!uncRoot_ && !platform::kWindowsPathsAreNative)) return std::nullopt;
    for (const std::string& name : {parts[0], parts[1]})
        if (name == "." || name == "..") return std::nullopt;
    // Without a root, \\SERVER\SHARE is the system's own network path.
    const std::optional<fs::path> share = uncRoot_ ? descend(*uncRoot_, {parts[0], parts[1]})
                                                   : hostPath("\\\\" + parts[0] + "\\" + parts[1] + "\\");
    if (!share) return std::nullopt;
    return descend(*share, {parts.begin() + 2, parts.end()});
}

std::optional<fs::path> PathMapper::relativeToHost(std::string_view windowsPath) const {
    std::error_code error;
    const fs::path current = fs::current_path(error);
    if (error) return std::nullopt;
    const std::optional<std::string> windowsCurrent = toWindows(current);
    if (!windowsCurrent) {
        // Outside every drive there is no drive root to climb to.
        if (!windowsPath.empty() && isPathSeparator(windowsPath[0])) return std::nullopt;
        // The current folder acts as the root here: "a\..\b" works, "..\b" gives nothing.
        return descend(current, components(windowsPath));
    }
    if (!windowsPath.empty() && isPathSeparator(windowsPath[0]))
        return toHost(windowsCurrent->substr(0, 2) + std::string(windowsPath));
    // Joined as text so that ".." can climb as far as the drive's folder: with D=/srv and the
    // current folder /srv/pay, "..\x" becomes "D:\pay\..\x", then /srv/x. At the drive's root the
    // separator doubles, which components() ignores.
    return toHost(*windowsCurrent + "\\" + std::string(windowsPath));
}

std::optional<std::string> PathMapper::toWindows(const fs::path& host) const {
    if (auto network = nativeNetworkPath(host)) return network;
    const fs::path path = normalFolder(host);
    const std::pair<const char, fs::path>* best = nullptr;
    fs::path bestRelative;
    for (const auto& drive : drives_) {
        fs::path relative = path.lexically_relative(drive.second);
        if (relative.empty() || *relative.begin() == "..") continue;
        if (best && drive.second.native().size() <= best->second.native().size()) continue;
        best = &drive;
        bestRelative = std::move(relative);
    }
    if (!best) return std::nullopt;
    std::string windows{best->first, ':', '\\'};
    if (bestRelative == ".") return windows;
    for (const fs::path& part : bestRelative) {
        const std::optional<std::string> name = pathText(part);
        if (!name || name->find('\\') != std::string::npos) return std::nullopt;
        if (windows.size() > 3) windows += '\\';
        windows += *name;
    }
    return windows;
}

}  // namespace kv

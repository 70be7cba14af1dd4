#include "shell/folders/unreadable_folder.hpp"

#include "shell/folders/directory_search_call.hpp"

namespace kv {

namespace {

/// The drive ("Q:\") or share ("\\SERVER\SHARE\") a path lies on; empty when
/// it names neither.
std::string_view rootOf(std::string_view path) {
    if (path.size() >= 2 && path[1] == ':') return path.substr(0, path.size() > 2 && path[2] == '\\' ? 3 : 2);
    if (!path.starts_with("\\\\")) return {};
    const std::size_t server = path.find('\\', 2);
    if (server == std::string_view::npos) return path;
    const std::size_t share = path.find('\\', server + 1);
    return share == std::string_view::npos ? path : path.substr(0, share + 1);
}

}  // namespace

std::string whyFolderUnreadable(WorkingRecord& record, Files& files, std::string_view folder) {
    const std::string path(folder);
    if (searchFolders(record, files, kSearchStart, path) == kSearchEntry) return path + " cannot be read";
    const std::string_view root = rootOf(path);
    if (root.empty()) return path + " does not exist";
    // A listing of the root: Windows finds no root by its name alone.
    std::string rootPattern(root);
    if (!rootPattern.ends_with('\\')) rootPattern += '\\';
    if (searchFolders(record, files, kSearchStart, rootPattern + "*") != kSearchEntry)
        return path + ": " + std::string(root) + " cannot be reached";
    return path + " does not exist";
}

}  // namespace kv

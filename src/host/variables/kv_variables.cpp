/*
 * Turns the process environment into one KvVariables value. Each setting goes through
 * environment(), which treats an empty variable as an unset one, and fromEnvironment supplies
 * defaults only for the program folders and the cache folder. Nothing is checked for existence
 * here, so a wrong path shows up only where it is used.
 */
#include "host/variables/kv_variables.hpp"

#include <cstdlib>

#include "host/variables/list_items.hpp"
#include "host/system/platform.hpp"

namespace kv {

namespace {

// Copies the value, because the storage getenv points to may change when the environment does.
std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

// Empty items are dropped, so a list of separators alone gives no folders at all, not the
// defaults.
std::vector<std::filesystem::path> splitFolders(const std::string& list) {
    std::vector<std::filesystem::path> folders;
    for (const std::string_view folder : listItems(list, platform::kListSeparator))
        if (!folder.empty()) folders.emplace_back(folder);
    return folders;
}

/// The folder of the user's own caches; a relative one is no such folder.
std::optional<std::filesystem::path> userCacheFolder() {
    // The first absolute value wins; a relative one does not end the search, the next variable is
    // still tried.
    for (const platform::UserCacheVariable& variable : platform::kUserCacheVariables)
        if (auto folder = environment(variable.name); folder && std::filesystem::path(*folder).is_absolute())
            return std::filesystem::path(*folder) / variable.below;
    return std::nullopt;
}

// KV_CACHE_DIR is taken as given, even when relative, and gets no "kvshell" below it.
std::optional<std::filesystem::path> lookupCacheFolder() {
    if (auto own = environment("KV_CACHE_DIR")) return std::filesystem::path(*own);
    if (auto user = userCacheFolder()) return *user / "kvshell";
    return std::nullopt;
}

}  // namespace

KvVariables KvVariables::fromEnvironment(const std::filesystem::path& bundledPrograms) {
    KvVariables variables;
    if (auto path = environment("KV_PATH"))
        variables.kvPathFolders = splitFolders(*path);
    else
        variables.kvPathFolders = {bundledPrograms, "."};
    if (auto drives = environment("KV_DRIVES")) variables.drives = *drives;
    if (auto root = environment("KV_UNC_ROOT")) variables.uncRoot = *root;
    variables.iniDirectory = environment("KV_INI_DIR");
    if (auto script = environment("KV_DIALOG_SCRIPT")) variables.dialogScript = *script;
    if (auto transcript = environment("KV_DIALOG_TRANSCRIPT")) variables.dialogTranscript = *transcript;
    variables.helpViewer = environment("KV_HELP_VIEWER");
    if (auto trace = environment("KV_TRACE")) variables.traceFile = *trace;
    variables.cacheDirectory = lookupCacheFolder();
    return variables;
}

}  // namespace kv

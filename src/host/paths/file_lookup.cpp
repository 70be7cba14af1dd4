#include "host/paths/file_lookup.hpp"

#include "host/system/file_name_case.hpp"
#include "host/system/folder_entries.hpp"
#include "host/system/system_text.hpp"

namespace kv {

namespace fs = std::filesystem;

namespace {

/// The lowest name in byte order among the folder's entries that equal the
/// name ignoring case.
std::optional<std::string> lowestMatch(const fs::path& folder, std::string_view name) {
    std::optional<std::string> best;
    forEachEntryName(folder, [&](std::string_view candidate) {
        if (equalFileNames(candidate, name) && (!best || candidate < *best)) best = std::string(candidate);
    });
    return best;
}

}  // namespace

std::optional<std::string> existingEntryName(const fs::path& folder, const std::string& name) {
    if (entryExists(folder / hostPath(name))) return name;
    return lowestEntryNameIgnoringCase(folder, name);
}

std::optional<std::string> lowestEntryNameIgnoringCase(const fs::path& folder, std::string_view name) {
    return lowestMatch(folder, name);
}

}  // namespace kv

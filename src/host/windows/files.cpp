/*
 * Answers wildcard searches and creates folders for callers who name paths by drive, with the
 * PathMapper turning each folder into a host path. A search runs to its end inside startSearch,
 * and continueSearch only hands out the stored answers, so later changes in the folder do not
 * show. Both use the one Search the object owns, so a new start drops what was left of the
 * previous one. Outcomes are status numbers.
 */
#include "host/system/files.hpp"

#include <windows.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "host/paths/directory_request.hpp"
#include "host/windows/find_handle.hpp"
#include "host/system/system_text.hpp"
#include "host/paths/windows_path.hpp"
#include "record/field.hpp"

namespace kv {

namespace {

/// The host form of a search pattern: its folder through the mapping, its
/// last component (with the wildcards) as given.
std::optional<std::wstring> hostPattern(const PathMapper& paths, std::string_view pattern) {
    // Only the folder goes through the mapping: "D:\ACCOUNTS\books*" splits into "D:\ACCOUNTS\"
    // and "books*", which is put back behind the host folder.
    const std::size_t lastStart = lastComponentStart(pattern);
    const std::string_view last = pattern.substr(lastStart);
    std::string_view folder = pattern.substr(0, lastStart);
    if (folder.empty()) folder = ".";
    const std::optional<std::filesystem::path> host = paths.toHost(folder);
    if (!host) return std::nullopt;
    std::wstring text = host->native();
    if (last.empty()) return text;  // "D:\DATA\": the folder itself
    if (!text.empty() && text.back() != L'\\' && text.back() != L'/') text += L'\\';
    return text + wideFromSystemText(last);
}

}  // namespace

/// The whole search, read at its start.
struct SystemFiles::Search {
    std::vector<SearchAnswer> found;
    std::size_t next = 0;
    bool active = false;
};

SystemFiles::SystemFiles(const PathMapper& paths) : paths_(paths), search_(std::make_unique<Search>()) {}
// Defined here because the unique_ptr needs the complete Search to delete it.
SystemFiles::~SystemFiles() = default;

std::uint8_t SystemFiles::startSearch(std::string_view pattern) {
    // Cleared before any check, so after a failed start continueSearch answers 2 and no stale
    // names.
    search_->found.clear();
    search_->next = 0;
    search_->active = false;
    pattern = withoutTrailingBlanks(pattern);
    if (pattern.empty()) return 2;
    // Trailing separators come off below, but only down to three characters: "C:\DATA\" becomes
    // "C:\DATA", while the root "C:\" keeps its own.
    std::optional<std::wstring> host = hostPattern(paths_, pattern);
    if (!host) return 2;
    while (host->size() > 3 && (host->back() == L'\\' || host->back() == L'/')) host->pop_back();
    WIN32_FIND_DATAW entry{};
    const FindHandle search(::FindFirstFileW(host->c_str(), &entry));
    if (!search) {
        const DWORD error = ::GetLastError();
        // A missing folder counts as an empty result (1), like a pattern without matches; other
        // errors give 2.
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_NO_MORE_FILES || error == ERROR_PATH_NOT_FOUND
                   ? 1
                   : 2;
    }
    // A name the code page cannot hold is left out: no bytes of the
    // system's text name it, for the shell or for the suite's programs.
    do
        if (SystemText name = systemTextFromWide(entry.cFileName); name.whole)
            search_->found.push_back(
                {0, static_cast<std::uint8_t>(entry.dwFileAttributes & 0xFF), std::move(name.text)});
    while (::FindNextFileW(search.get(), &entry));
    search_->active = true;
    return 0;
}

SearchAnswer SystemFiles::continueSearch() {
    if (!search_->active) return {2, 0, ""};
    // The search stays active after its last answer, so further calls repeat 1.
    if (search_->next == search_->found.size()) return {1, 0, ""};
    return search_->found[search_->next++];
}

std::uint16_t SystemFiles::makeDirectory(std::string_view request) {
    using namespace creation_status;
    const std::optional<std::string_view> path = unquotedPath(request);
    if (!path) return invalidName;
    if (path->empty()) return pathNotFound;
    const std::optional<std::filesystem::path> host = paths_.toHost(*path);
    if (!host) return pathNotFound;
    // CreateDirectoryW makes the last component only, so a missing parent ends in pathNotFound.
    if (::CreateDirectoryW(host->c_str(), nullptr)) return created;
    const DWORD error = ::GetLastError();
    switch (error) {
        case ERROR_ALREADY_EXISTS:
            return alreadyExists;
        case ERROR_PATH_NOT_FOUND:
        case ERROR_FILE_NOT_FOUND:
            return pathNotFound;
        case ERROR_ACCESS_DENIED:
            return accessDenied;
        case ERROR_INVALID_NAME:
            return invalidName;
        case ERROR_FILENAME_EXCED_RANGE:
            return nameTooLong;
        default:
            return failed;
    }
}

}  // namespace kv

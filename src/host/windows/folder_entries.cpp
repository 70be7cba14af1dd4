#include "host/folder_entries.hpp"

#include <windows.h>

#include <string>

#include "host/windows/find_handle.hpp"

namespace kv {

namespace {

/// FILETIME counts 100 ns from 1601; the other hosts count from 1970.
std::int64_t nanosecondsSince1970(const FILETIME& time) {
    constexpr std::int64_t kFrom1601To1970 = 116'444'736'000'000'000LL;
    const std::int64_t ticks = (static_cast<std::int64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return (ticks - kFrom1601To1970) * 100;
}

std::optional<WIN32_FILE_ATTRIBUTE_DATA> attributes(const std::filesystem::path& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExA(path.string().c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    return data;
}

}  // namespace

bool entryExists(const std::filesystem::path& path) { return attributes(path).has_value(); }

bool isRegularFile(const std::filesystem::path& path) {
    const auto data = attributes(path);
    return data && (data->dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

std::optional<std::int64_t> folderChangeTime(const std::filesystem::path& folder) {
    const auto data = attributes(folder);
    if (!data || (data->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return std::nullopt;
    return nanosecondsSince1970(data->ftLastWriteTime);
}

std::int64_t wallClockNanoseconds() {
    FILETIME now{};
    ::GetSystemTimePreciseAsFileTime(&now);
    return nanosecondsSince1970(now);
}

bool forEachEntryName(const std::filesystem::path& folder, const std::function<void(std::string_view)>& each) {
    WIN32_FIND_DATAA entry{};
    const FindHandle search(::FindFirstFileExA((folder / "*").string().c_str(), FindExInfoBasic, &entry,
                                               FindExSearchNameMatch, nullptr, 0));
    if (!search) return false;
    do each(entry.cFileName);
    while (::FindNextFileA(search.get(), &entry));
    return true;
}

}  // namespace kv

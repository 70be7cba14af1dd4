#include "host/system/folder_entries.hpp"

#include <windows.h>
#include <winternl.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>

#include "host/windows/find_handle.hpp"
#include "host/system/system_text.hpp"

namespace kv {

namespace {

/// The system counts 100 ns from 1601; the other hosts count from 1970.
std::int64_t nanosecondsSince1970(std::int64_t ticks) {
    // The span between the two epochs in 100 ns ticks: 11,644,473,600 seconds times 10,000,000.
    constexpr std::int64_t kFrom1601To1970 = 116'444'736'000'000'000LL;
    // The epoch is subtracted before scaling, which keeps present dates within 64 bits. Example:
    // 116'444'736'010'000'000 ticks leave 10,000,000, which is 1,000,000,000 ns, one second after
    // 1970 began.
    return (ticks - kFrom1601To1970) * 100;
}

std::int64_t nanosecondsSince1970(const FILETIME& time) {
    // The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined.
    return nanosecondsSince1970((static_cast<std::int64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

// For handles of CreateFile; search handles need FindClose and have FindHandle instead.
struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using Handle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

/// The folder itself opened for its attributes (a folder needs backup semantics).
Handle openFolder(const std::filesystem::path& folder) {
    const HANDLE handle = ::CreateFileW(folder.c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    return Handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

/// The folder's number on its volume, as the file system keeps it.
std::optional<std::uint64_t> folderNumber(HANDLE folder) {
    IO_STATUS_BLOCK status{};
    FILE_INTERNAL_INFORMATION number{};
    if (!NT_SUCCESS(
            ::NtQueryInformationFile(folder, &status, &number, sizeof number, FileInternalInformation)))
        return std::nullopt;
    return static_cast<std::uint64_t>(number.IndexNumber.QuadPart);
}

/// The serial number of the volume a folder lies on, asked once per folder
/// in a run: under Wine each answer is a call to its mount manager, a
/// millisecond at every lookup of a name otherwise. A folder's path comes to
/// lie on another volume only by a new mount, which gives the folder there
/// another number and change time as well, and those are read every time.
std::optional<std::uint64_t> volumeOf(const std::filesystem::path& path, HANDLE folder) {
    static std::mutex guard;
    static std::map<std::filesystem::path, std::uint64_t> known;
    const std::lock_guard lock(guard);
    if (const auto found = known.find(path); found != known.end()) return found->second;
    DWORD serial = 0;
    if (!::GetVolumeInformationByHandleW(folder, nullptr, 0, &serial, nullptr, nullptr, nullptr, 0))
        return std::nullopt;
    return known.emplace(path, serial).first->second;
}

std::optional<WIN32_FILE_ATTRIBUTE_DATA> attributes(const std::filesystem::path& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    return data;
}

}  // namespace

bool entryExists(const std::filesystem::path& path) { return attributes(path).has_value(); }

bool isRegularFile(const std::filesystem::path& path) {
    const auto data = attributes(path);
    // A missing path has no attributes and so is not a regular file either.
    return data && (data->dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

std::optional<FolderStamp> folderStamp(const std::filesystem::path& folder) {
    const Handle handle = openFolder(folder);
    FILE_BASIC_INFO basic{};
    if (!handle || !::GetFileInformationByHandleEx(handle.get(), FileBasicInfo, &basic, sizeof basic) ||
        (basic.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return std::nullopt;
    const std::optional<std::uint64_t> volume = volumeOf(folder, handle.get());
    const std::optional<std::uint64_t> number = folderNumber(handle.get());
    if (!volume || !number) return std::nullopt;
    return FolderStamp{*volume, *number, nanosecondsSince1970(basic.LastWriteTime.QuadPart),
                       nanosecondsSince1970(basic.ChangeTime.QuadPart)};
}

std::int64_t wallClockNanoseconds() {
    FILETIME now{};
    ::GetSystemTimePreciseAsFileTime(&now);
    return nanosecondsSince1970(now);
}

bool forEachEntryName(const std::filesystem::path& folder,
                      const std::function<void(std::string_view)>& each) {
    WIN32_FIND_DATAW entry{};
    const FindHandle search(::FindFirstFileExW((folder / L"*").c_str(), FindExInfoBasic, &entry,
                                               FindExSearchNameMatch, nullptr, 0));
    if (!search) return false;
    // Names in the system's text; one the code page cannot hold has none.
    do
        if (const SystemText name = systemTextFromWide(entry.cFileName); name.whole) each(name.text);
    while (::FindNextFileW(search.get(), &entry));
    return true;
}

}  // namespace kv

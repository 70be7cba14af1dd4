#include "help/reader/help_file.hpp"

#include <chm_lib.h>

#include <array>
#include <system_error>

#include "help/reader/help_file_headers.hpp"

namespace kv {

namespace {

/// Where the compressed section keeps its reset table, and the size of
/// decompressed blocks in it (64-bit, 0x20 into the table). chmlib allocates
/// a block of that size for every read from the section.
constexpr const char* kResetTable =
    "::DataSpace/Storage/MSCompressed/Transform/{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/InstanceData/ResetTable";
constexpr std::size_t kBlockLengthInResetTable = 0x20;
/// Help compilers write 0x8000.
constexpr std::uint64_t kLargestBlock = 0x10000;

/// Whether the compressed section, if the file has one, has a block size
/// that a help file has; read from the uncompressed section, so nothing is
/// decompressed for it.
bool compressedBlocksHold(chmFile* handle) {
    chmUnitInfo table{};
    if (chm_resolve_object(handle, kResetTable, &table) != CHM_RESOLVE_SUCCESS) return true;  // nothing compressed
    std::array<unsigned char, kBlockLengthInResetTable + 8> head{};
    if (table.space != CHM_UNCOMPRESSED ||
        chm_retrieve_object(handle, &table, head.data(), 0, head.size()) != static_cast<LONGINT64>(head.size()))
        return false;
    std::uint64_t block = 0;
    for (int i = 7; i >= 0; --i) block = (block << 8) | head[kBlockLengthInResetTable + static_cast<std::size_t>(i)];
    return block > 0 && block <= kLargestBlock;
}

}  // namespace


std::unique_ptr<HelpFile> HelpFile::open(const std::filesystem::path& file, HelpStatus& status) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        status = std::filesystem::exists(file, error) ? HelpStatus::Damaged : HelpStatus::MissingFile;
        return nullptr;
    }
    chmFile* handle = helpFileHeadersHold(file) ? chm_open(file.c_str()) : nullptr;
    if (handle != nullptr && !compressedBlocksHold(handle)) {
        chm_close(handle);
        handle = nullptr;
    }
    if (handle == nullptr) {
        status = HelpStatus::Damaged;
        return nullptr;
    }
    status = HelpStatus::Ok;
    return std::unique_ptr<HelpFile>(new HelpFile(handle));
}

HelpFile::~HelpFile() { chm_close(handle_); }

HelpFileRead HelpFile::read(std::string_view page, std::uint64_t limit) const {
    HelpFileRead result;
    // chmlib takes a C string of at most its path length: a longer name names nothing.
    if (page.empty() || page.size() > CHM_MAX_PATHLEN || page.find('\0') != std::string_view::npos) {
        result.status = HelpStatus::MissingPage;
        return result;
    }
    chmUnitInfo unit{};
    if (chm_resolve_object(handle_, std::string(page).c_str(), &unit) != CHM_RESOLVE_SUCCESS) {
        result.status = HelpStatus::MissingPage;
        return result;
    }
    result.size = unit.length;
    if (unit.length > limit) {
        result.status = HelpStatus::PageTooLarge;
        return result;
    }
    result.bytes.resize(static_cast<std::size_t>(unit.length));
    std::uint64_t done = 0;
    while (done < unit.length) {
        const LONGINT64 got = chm_retrieve_object(handle_, &unit, reinterpret_cast<unsigned char*>(result.bytes.data()) + done,
                                                  done, static_cast<LONGINT64>(unit.length - done));
        if (got <= 0) break;
        done += static_cast<std::uint64_t>(got);
    }
    if (done < unit.length) {
        result.status = HelpStatus::Unreadable;
        result.bytes.clear();
    }
    return result;
}

}  // namespace kv

#include "help/reader/help_file.hpp"

#include <chm_lib.h>

#include <array>
#include <cstdio>
#include <limits>
#include <system_error>

namespace kv {

namespace {

/// The fixed start of every help file: "ITSF", then its version.
constexpr std::string_view kSignature = "ITSF";
/// Where the header gives the offset of its section 0, which gives the
/// size of the whole file 8 bytes into it.
constexpr std::size_t kSectionZeroOffsetField = 0x38;
constexpr std::size_t kFileSizeInSectionZero = 8;

std::uint64_t littleEndian64(const unsigned char* bytes) {
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

/// Reads `size` bytes at `offset`; false when the file has fewer.
bool readAt(FILE* stream, std::uint64_t offset, unsigned char* into, std::size_t size) {
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<long>::max())) return false;
    return std::fseek(stream, static_cast<long>(offset), SEEK_SET) == 0 && std::fread(into, 1, size, stream) == size;
}

/// Whether the file starts like a help file and is as long as its header
/// says. chmlib checks neither: it would read a cut file's missing part as
/// zeros and give a page of them.
bool wholeHelpFile(const std::filesystem::path& file, std::uint64_t actualSize) {
    FILE* stream = std::fopen(file.c_str(), "rb");
    if (stream == nullptr) return false;
    std::array<unsigned char, kSectionZeroOffsetField + 8> head{};
    std::array<unsigned char, kFileSizeInSectionZero + 8> sectionZero{};
    const bool whole = readAt(stream, 0, head.data(), head.size()) &&
                       std::string_view(reinterpret_cast<const char*>(head.data()), kSignature.size()) == kSignature &&
                       readAt(stream, littleEndian64(head.data() + kSectionZeroOffsetField), sectionZero.data(),
                              sectionZero.size()) &&
                       littleEndian64(sectionZero.data() + kFileSizeInSectionZero) == actualSize;
    std::fclose(stream);
    return whole;
}

}  // namespace

std::unique_ptr<HelpFile> HelpFile::open(const std::filesystem::path& file, HelpStatus& status) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        status = std::filesystem::exists(file, error) ? HelpStatus::Damaged : HelpStatus::MissingFile;
        return nullptr;
    }
    const std::uint64_t size = std::filesystem::file_size(file, error);
    chmFile* handle = !error && wholeHelpFile(file, size) ? chm_open(file.c_str()) : nullptr;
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

/*
 * Checks the headers of a help file with plain reads, so that HelpFile::open hands chmlib only
 * files whose sizes and offsets agree with each other. The file header leads to section 0, whose
 * recorded size must equal the real one, and to the directory, whose chunks must fit inside it.
 * Each value is checked before it is used as an offset or in a subtraction. A failed read or check
 * makes the answer false, without a reason.
 */
#include "help/reader/help_file_headers.hpp"

#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string_view>
#include <system_error>

namespace kv {

namespace {

// The file header: signature, then 64-bit fields at these offsets.
constexpr std::string_view kFileSignature = "ITSF";
constexpr std::size_t kSectionZeroOffset = 0x38;
constexpr std::size_t kDirectoryOffset = 0x48;
constexpr std::size_t kDirectoryLength = 0x50;
// Ends just after the last field used: 0x50 plus its 8 bytes.
constexpr std::size_t kFileHeaderRead = 0x58;
/// Section 0 gives the size of the whole file, 8 bytes into it.
constexpr std::size_t kFileSizeInSectionZero = 8;
// The directory header: signature, then 32-bit fields at these offsets.
constexpr std::string_view kDirectorySignature = "ITSP";
constexpr std::size_t kDirectoryHeaderLength = 0x54;
constexpr std::size_t kChunkSize = 0x10;
constexpr std::size_t kChunkCount = 0x2C;
/// Chunk sizes a help file uses (4096 as a rule); chmlib allocates the size given.
constexpr std::uint32_t kSmallestChunk = 0x100;
constexpr std::uint32_t kLargestChunk = 0x10000;

// Lowest byte first: 00 10 00 00 with width 4 gives 0x1000, or 4096. The caller must have width
// bytes there, and width may be at most 8.
std::uint64_t littleEndian(const unsigned char* bytes, int width) {
    std::uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

/// Reads `size` bytes at `offset`; false when the file has fewer.
bool readAt(FILE* stream, std::uint64_t offset, unsigned char* into, std::size_t size) {
    // fseek takes a long, which has 32 bits on some platforms; a larger offset is refused here and
    // not cut short by the cast.
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<long>::max())) return false;
    return std::fseek(stream, static_cast<long>(offset), SEEK_SET) == 0 && std::fread(into, 1, size, stream) == size;
}

bool startsWith(const unsigned char* bytes, std::string_view signature) {
    return std::string_view(reinterpret_cast<const char*>(bytes), signature.size()) == signature;
}

bool headersHold(FILE* stream, std::uint64_t fileSize) {
    std::array<unsigned char, kFileHeaderRead> head{};
    if (!readAt(stream, 0, head.data(), head.size()) || !startsWith(head.data(), kFileSignature)) return false;
    std::array<unsigned char, kFileSizeInSectionZero + 8> sectionZero{};
    // The sizes must match exactly, so a file cut short or with bytes added at its end is refused.
    if (!readAt(stream, littleEndian(head.data() + kSectionZeroOffset, 8), sectionZero.data(), sectionZero.size()) ||
        littleEndian(sectionZero.data() + kFileSizeInSectionZero, 8) != fileSize)
        return false;
    const std::uint64_t directory = littleEndian(head.data() + kDirectoryOffset, 8);
    const std::uint64_t directoryLength = littleEndian(head.data() + kDirectoryLength, 8);
    // The first test keeps fileSize - directory from wrapping below zero. Comparing with that
    // difference also avoids a sum that could overflow: in a file of 1000 bytes, a directory at
    // 900 may have at most 100.
    if (directory > fileSize || directoryLength > fileSize - directory || directoryLength < kDirectoryHeaderLength)
        return false;
    std::array<unsigned char, kDirectoryHeaderLength> header{};
    if (!readAt(stream, directory, header.data(), header.size()) || !startsWith(header.data(), kDirectorySignature))
        return false;
    const std::uint64_t chunk = littleEndian(header.data() + kChunkSize, 4);
    const std::uint64_t chunks = littleEndian(header.data() + kChunkCount, 4);
    // Three chunks of 4096 need a directory of at least 12288 + 84 bytes. Both factors come from
    // 32-bit fields, so the product fits in 64 bits, and the length check above keeps the
    // subtraction from wrapping.
    return chunk >= kSmallestChunk && chunk <= kLargestChunk && chunks * chunk <= directoryLength - kDirectoryHeaderLength;
}

}  // namespace

bool helpFileHeadersHold(const std::filesystem::path& file) {
    std::error_code error;
    // The overload with an error code does not throw; a missing file ends here as false.
    const std::uint64_t size = std::filesystem::file_size(file, error);
    if (error) return false;
    FILE* stream = std::fopen(file.c_str(), "rb");
    if (stream == nullptr) return false;
    const bool hold = headersHold(stream, size);
    // headersHold returns from several places and never closes the stream, so this one call serves
    // them all.
    std::fclose(stream);
    return hold;
}

}  // namespace kv

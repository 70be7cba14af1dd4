#include "builtins/help/reader/help_file_check.hpp"

#include <chm_lib.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace kv {

namespace {

// The file header: signature and version, then 64-bit fields at these offsets.
constexpr std::string_view kFileSignature = "ITSF";
constexpr std::size_t kFileVersion = 4;  // 32-bit: 2 or 3
constexpr std::size_t kSectionZeroOffset = 0x38;
constexpr std::size_t kDirectoryOffset = 0x48;
constexpr std::size_t kDirectoryLength = 0x50;
constexpr std::size_t kContentOffset = 0x58;  // version 3; version 2's content follows the directory
constexpr std::size_t kFileHeaderRead = 0x60;
/// Section 0 gives the size of the whole file, 8 bytes into it.
constexpr std::size_t kFileSizeInSectionZero = 8;
// The directory header: signature, then 32-bit fields at these offsets.
constexpr std::string_view kDirectorySignature = "ITSP";
constexpr std::size_t kDirectoryHeaderLength = 0x54;
constexpr std::size_t kChunkSize = 0x10;
constexpr std::size_t kIndexRoot = 0x1C;
constexpr std::size_t kIndexHead = 0x20;
constexpr std::size_t kChunkCount = 0x2C;
/// Chunk sizes a help file uses (4096 as a rule); chmlib allocates the size given.
constexpr std::uint32_t kSmallestChunk = 0x100;
constexpr std::uint32_t kLargestChunk = 0x10000;
// The directory's chunks: listings of names ("PMGL") and an index over them ("PMGI").
constexpr std::string_view kListingSignature = "PMGL";
constexpr std::size_t kListingHeaderLength = 0x14;
constexpr std::string_view kIndexSignature = "PMGI";
constexpr std::size_t kIndexHeaderLength = 0x08;
constexpr std::size_t kFreeSpace = 4;  // 32-bit, in both kinds of chunk
/// A number in a chunk takes 7 bits a byte; 64 bits take at most ten.
constexpr int kLongestNumber = 10;

// The compressed section's tables, in the uncompressed section: chmlib
// divides by their values when it opens the file and when it decompresses.
constexpr std::string_view kResetTable =
    "::DataSpace/Storage/MSCompressed/Transform/{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/InstanceData/"
    "ResetTable";
constexpr std::size_t kResetTableLength = 0x28;
constexpr std::size_t kBlockLengthInResetTable = 0x20;  // 64-bit
constexpr std::string_view kControlData = "::DataSpace/Storage/MSCompressed/ControlData";
constexpr std::size_t kShortestControlData = 0x18;
constexpr std::size_t kLongestControlData = 0x100;  // chmlib reads it into a buffer of this size
constexpr std::string_view kControlSignature = "LZXC";
constexpr std::size_t kControlSignatureAt = 4;
constexpr std::size_t kControlVersion = 8;  // 32-bit each from here
constexpr std::size_t kControlResetInterval = 0x0C;
constexpr std::size_t kControlWindowSize = 0x10;
constexpr std::size_t kControlWindowsPerReset = 0x14;
/// Version 2 gives the interval and the window in units of this.
constexpr std::uint64_t kVersionTwoUnit = 0x8000;
/// Help compilers write 0x8000; the decompressor's windows are 2^15 to 2^21 bytes.
constexpr std::uint64_t kLargestBlock = 0x10000;
constexpr std::uint64_t kSmallestWindow = 1u << 15;
constexpr std::uint64_t kLargestWindow = 1u << 21;
/// chmlib keeps the tables' values in 32 bits.
constexpr std::uint64_t kLargest32 = std::numeric_limits<std::uint32_t>::max();

std::uint64_t littleEndian(const unsigned char* bytes, int width) {
    std::uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

bool startsWith(const unsigned char* bytes, std::string_view signature) {
    return std::string_view(reinterpret_cast<const char*>(bytes), signature.size()) == signature;
}

/// The file, read at offsets with bounds.
class HelpFileBytes {
public:
    HelpFileBytes(FILE* stream, std::uint64_t size) : stream_(stream), size_(size) {}

    std::uint64_t size() const { return size_; }

    /// Reads `into.size()` bytes at `offset`; false when the file has fewer.
    bool readAt(std::uint64_t offset, unsigned char* into, std::size_t length) const {
        if (offset > size_ || length > size_ - offset) return false;
        if (offset > static_cast<std::uint64_t>(std::numeric_limits<long>::max())) return false;
        return std::fseek(stream_, static_cast<long>(offset), SEEK_SET) == 0 &&
               std::fread(into, 1, length, stream_) == length;
    }

private:
    FILE* stream_;
    std::uint64_t size_;
};

/// An entry of a listing chunk: a name and where its object lies.
struct ListedObject {
    std::string name;
    std::uint64_t section = 0;
    std::uint64_t start = 0;
    std::uint64_t length = 0;
};

/// A directory chunk as chmlib would read it.
struct DirectoryChunk {
    enum class Kind { Listing, Index, Other } kind = Kind::Other;
    std::vector<ListedObject> objects;  ///< a listing's
    std::vector<std::uint64_t> pages;   ///< the chunks an index leads to
};

/// Reads the entries of one chunk between its header and its free space.
class ChunkEntries {
public:
    ChunkEntries(const unsigned char* at, const unsigned char* end) : at_(at), end_(end) {}

    bool more() const { return at_ < end_; }

    /// A number of up to 64 bits, seven a byte, the last byte below 0x80.
    bool number(std::uint64_t& value) {
        value = 0;
        for (int read = 0; read < kLongestNumber && at_ < end_; ++read) {
            const unsigned char byte = *at_++;
            if ((value >> 57) != 0) return false;
            value = (value << 7) | (byte & 0x7Fu);
            if (byte < 0x80) return true;
        }
        return false;
    }

    /// A name as chmlib compares it: up to its first NUL, at most its path length.
    bool name(std::string& text) {
        std::uint64_t length = 0;
        if (!number(length) || length > CHM_MAX_PATHLEN || length > static_cast<std::uint64_t>(end_ - at_))
            return false;
        const std::string_view bytes(reinterpret_cast<const char*>(at_), static_cast<std::size_t>(length));
        text = std::string(bytes.substr(0, bytes.find('\0')));
        at_ += length;
        return true;
    }

private:
    const unsigned char* at_;
    const unsigned char* end_;
};

bool readChunk(const std::vector<unsigned char>& bytes, std::uint64_t chunkCount, DirectoryChunk& chunk) {
    const bool listing = startsWith(bytes.data(), kListingSignature);
    if (!listing && !startsWith(bytes.data(), kIndexSignature))
        return true;  // chmlib gives up on such a chunk
    chunk.kind = listing ? DirectoryChunk::Kind::Listing : DirectoryChunk::Kind::Index;
    const std::size_t header = listing ? kListingHeaderLength : kIndexHeaderLength;
    const std::uint64_t freeSpace = littleEndian(bytes.data() + kFreeSpace, 4);
    if (freeSpace > bytes.size() - header) return false;
    ChunkEntries entries(bytes.data() + header, bytes.data() + bytes.size() - freeSpace);
    while (entries.more()) {
        ListedObject object;
        if (!entries.name(object.name)) return false;
        if (listing) {
            if (!entries.number(object.section) || !entries.number(object.start) ||
                !entries.number(object.length))
                return false;
            chunk.objects.push_back(std::move(object));
        } else {
            std::uint64_t page = 0;
            if (!entries.number(page) || page >= chunkCount) return false;
            chunk.pages.push_back(page);
        }
    }
    return true;
}

/// Whether the index, walked from `root`, comes back to a chunk it is
/// already in (chmlib would walk for ever).
bool indexCircles(const std::vector<DirectoryChunk>& chunks, std::uint64_t root) {
    enum class Seen { No, OnPath, Done };
    std::vector<Seen> seen(chunks.size(), Seen::No);
    std::vector<std::pair<std::uint64_t, std::size_t>> path = {{root, 0}};  // chunk, next page to follow
    seen[root] = Seen::OnPath;
    while (!path.empty()) {
        auto& [chunk, next] = path.back();
        if (next == chunks[chunk].pages.size()) {
            seen[chunk] = Seen::Done;
            path.pop_back();
            continue;
        }
        const std::uint64_t page = chunks[chunk].pages[next++];
        if (seen[page] == Seen::OnPath) return true;
        if (seen[page] == Seen::No) {
            seen[page] = Seen::OnPath;
            path.emplace_back(page, 0);
        }
    }
    return false;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool controlDataHolds(const std::vector<unsigned char>& control) {
    const std::uint64_t unit = littleEndian(control.data() + kControlVersion, 4) == 2 ? kVersionTwoUnit : 1;
    const std::uint64_t window = littleEndian(control.data() + kControlWindowSize, 4) * unit;
    const std::uint64_t interval = littleEndian(control.data() + kControlResetInterval, 4) * unit;
    const std::uint64_t perReset = littleEndian(control.data() + kControlWindowsPerReset, 4);
    if (!startsWith(control.data() + kControlSignatureAt, kControlSignature)) return false;
    if (window < kSmallestWindow || window > kLargestWindow || (window & (window - 1)) != 0) return false;
    if (interval == 0 || interval > kLargest32 || interval % (window / 2) != 0) return false;
    // The blocks between resets, which chmlib divides by.
    const std::uint64_t blocksPerReset = interval / (window / 2);
    return perReset != 0 && perReset <= kLargest32 / blocksPerReset;
}

/// A compression table that chmlib would read from the uncompressed section
/// (`contentAt` being where that section starts) holds values it can use.
bool compressionTableHolds(const HelpFileBytes& file, std::uint64_t contentAt, const ListedObject& object) {
    const bool control = sameName(object.name, kControlData);
    if (object.section != 0 || (!control && !sameName(object.name, kResetTable))) return true;
    if (object.start > std::numeric_limits<std::uint64_t>::max() - contentAt) return false;
    if (control) {
        if (object.length < kShortestControlData || object.length > kLongestControlData) return false;
        std::vector<unsigned char> bytes(static_cast<std::size_t>(object.length));
        return file.readAt(contentAt + object.start, bytes.data(), bytes.size()) && controlDataHolds(bytes);
    }
    std::array<unsigned char, kResetTableLength> table{};
    if (object.length < table.size() || !file.readAt(contentAt + object.start, table.data(), table.size()))
        return false;
    const std::uint64_t block = littleEndian(table.data() + kBlockLengthInResetTable, 8);
    return block > 0 && block <= kLargestBlock;
}

/// Where the directory's chunks lie, as the headers give it.
struct DirectoryPlace {
    std::uint64_t chunksAt = 0;
    std::uint64_t chunkSize = 0;
    std::uint64_t chunkCount = 0;
    std::int64_t root = -1;
    std::uint64_t contentAt = 0;
};

bool headersHold(const HelpFileBytes& file, DirectoryPlace& place) {
    std::array<unsigned char, kFileHeaderRead> head{};
    if (!file.readAt(0, head.data(), head.size()) || !startsWith(head.data(), kFileSignature)) return false;
    const std::uint64_t version = littleEndian(head.data() + kFileVersion, 4);
    if (version != 2 && version != 3) return false;
    std::array<unsigned char, kFileSizeInSectionZero + 8> sectionZero{};
    if (!file.readAt(littleEndian(head.data() + kSectionZeroOffset, 8), sectionZero.data(),
                     sectionZero.size()) ||
        littleEndian(sectionZero.data() + kFileSizeInSectionZero, 8) != file.size())
        return false;
    const std::uint64_t directory = littleEndian(head.data() + kDirectoryOffset, 8);
    const std::uint64_t directoryLength = littleEndian(head.data() + kDirectoryLength, 8);
    if (directory > file.size() || directoryLength > file.size() - directory ||
        directoryLength < kDirectoryHeaderLength)
        return false;
    place.contentAt =
        version == 3 ? littleEndian(head.data() + kContentOffset, 8) : directory + directoryLength;
    std::array<unsigned char, kDirectoryHeaderLength> header{};
    if (!file.readAt(directory, header.data(), header.size()) ||
        !startsWith(header.data(), kDirectorySignature))
        return false;
    place.chunksAt = directory + kDirectoryHeaderLength;
    place.chunkSize = littleEndian(header.data() + kChunkSize, 4);
    place.chunkCount = littleEndian(header.data() + kChunkCount, 4);
    // chmlib starts at the index's root, or at the first listing when there is no index.
    place.root = static_cast<std::int32_t>(littleEndian(header.data() + kIndexRoot, 4));
    if (place.root <= -1) place.root = static_cast<std::int32_t>(littleEndian(header.data() + kIndexHead, 4));
    return place.chunkSize >= kSmallestChunk && place.chunkSize <= kLargestChunk &&
           place.chunkCount * place.chunkSize <= directoryLength - kDirectoryHeaderLength &&
           place.root >= 0 && static_cast<std::uint64_t>(place.root) < place.chunkCount;
}

bool directoryHolds(const HelpFileBytes& file, const DirectoryPlace& place) {
    std::vector<DirectoryChunk> chunks(static_cast<std::size_t>(place.chunkCount));
    std::vector<unsigned char> bytes(static_cast<std::size_t>(place.chunkSize));
    for (std::size_t i = 0; i < chunks.size(); ++i)
        if (!file.readAt(place.chunksAt + i * place.chunkSize, bytes.data(), bytes.size()) ||
            !readChunk(bytes, place.chunkCount, chunks[i]))
            return false;
    if (indexCircles(chunks, static_cast<std::uint64_t>(place.root))) return false;
    for (const DirectoryChunk& chunk : chunks)
        for (const ListedObject& object : chunk.objects)
            if (!compressionTableHolds(file, place.contentAt, object)) return false;
    return true;
}

}  // namespace

bool helpFileStructureHolds(const std::filesystem::path& file) {
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(file, error);
    if (error) return false;
    FILE* stream = std::fopen(file.c_str(), "rb");
    if (stream == nullptr) return false;
    const HelpFileBytes bytes(stream, size);
    DirectoryPlace place;
    const bool holds = headersHold(bytes, place) && directoryHolds(bytes, place);
    std::fclose(stream);
    return holds;
}

}  // namespace kv

/*
 * Writes one folder's lookup answers as a single text and reads them back. The encoder and the
 * decoder walk the same order of fields, so a change to one needs the same change in the other,
 * and a new format string so that older records are refused. Decoding runs through one FieldReader
 * whose position moves forward with each field read, which makes the order of the calls part of
 * the format. A failed check anywhere gives up the whole record, and no partial answers come back.
 */
#include "host/lookup/lookup_record.hpp"

#include <charconv>
#include <cstdint>

#include "host/system/file_name_case.hpp"

namespace kv {

namespace {

// A record is a row of fields, each "<length>:<bytes>," so that a name may
// hold any byte: the format, the folder's path, the stamp's four numbers, the number of
// answers, then per answer its name, the number of its spellings and the
// spellings; last, a checksum of everything before it.
// Format 3: names upper-cased beyond a-z (a record of format 2 grouped
// "Müller" and "MÜLLER" apart, and is read as none).
constexpr std::string_view kFormat = "kvshell lookup record 3";
constexpr std::size_t kMaxNameBytes = 1024;
// The limit of 1 << 20 bytes is 1048576, seven digits. Longer runs of digits are refused before
// parsing, so a length cannot overflow.
constexpr std::size_t kMaxFieldDigits = 7;  // a field is never longer than a record

/// FNV-1a: any one byte changed changes it.
std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ULL;
    // The cast keeps bytes above 0x7F from being sign-extended into the upper bits. The product
    // wraps modulo 2^64, which unsigned arithmetic defines.
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return hash;
}

std::string hex(std::uint64_t value) {
    // Sixteen digits hold any 64-bit value in base 16. Leading zeros are not written and no NUL is
    // added, hence the string built from a range.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value, 16).ptr;
    return std::string(digits, end);
}

// The length counts bytes and is read first, so the field itself may hold colons and commas: "a,b"
// becomes "3:a,b,".
void put(std::string& out, std::string_view field) {
    out += std::to_string(field.size());
    out += ':';
    out += field;
    out += ',';
}

template <typename Number>
void putNumber(std::string& out, Number value) {
    put(out, std::to_string(value));
}

class FieldReader {
public:
    explicit FieldReader(std::string_view text) : text_(text) {}

    std::optional<std::string_view> field() {
        const std::size_t colon = text_.find(':', position_);
        if (colon == std::string_view::npos || colon == position_ || colon - position_ > kMaxFieldDigits)
            return std::nullopt;
        std::size_t length = 0;
        const char* first = text_.data() + position_;
        const char* last = text_.data() + colon;
        if (std::from_chars(first, last, length).ptr != last) return std::nullopt;
        const std::size_t start = colon + 1;
        // The order matters: once the length is known to fit, the second subtraction cannot wrap,
        // and the byte left over is the one tested for the comma.
        if (length > text_.size() - start || text_.size() - start - length < 1 ||
            text_[start + length] != ',')
            return std::nullopt;
        position_ = start + length + 1;
        return text_.substr(start, length);
    }

    template <typename Number>
    std::optional<Number> number() {
        const std::optional<std::string_view> text = field();
        Number value{};
        if (!text || text->empty()) return std::nullopt;
        const char* last = text->data() + text->size();
        // The digits must reach the end of the field: "12x" stops at the x and is refused, as is
        // "-1" for an unsigned type.
        if (std::from_chars(text->data(), last, value).ptr != last) return std::nullopt;
        return value;
    }

    std::size_t position() const { return position_; }
    bool atEnd() const { return position_ == text_.size(); }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// Reads the four numbers in the order they are encoded. The first mismatch ends the reading
// midway, so after false the reader is of no further use.
bool stampIs(FieldReader& reader, const FolderStamp& stamp) {
    return reader.number<std::uint64_t>() == stamp.device && reader.number<std::uint64_t>() == stamp.inode &&
           reader.number<std::int64_t>() == stamp.modifiedNs &&
           reader.number<std::int64_t>() == stamp.changedNs;
}

/// One answer's spellings: each the name ignoring case, in byte order, once.
std::optional<std::vector<std::string>> spellings(FieldReader& reader, std::string_view name) {
    const std::optional<std::size_t> count = reader.number<std::size_t>();
    if (!count || *count > kMaxLookupRecordBytes) return std::nullopt;
    std::vector<std::string> found;
    for (std::size_t i = 0; i < *count; ++i) {
        const std::optional<std::string_view> spelling = reader.field();
        // Strictly rising order also rules out duplicates. A count of zero passes and gives an
        // empty list, the answer for a name the folder does not hold.
        if (!spelling || upperFileName(*spelling) != name || (!found.empty() && found.back() >= *spelling))
            return std::nullopt;
        found.emplace_back(*spelling);
    }
    return found;
}

}  // namespace

bool isLookupName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxNameBytes &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::string lookupRecordFileName(const LookupFolder& folder) {
    std::string name("folder-");
    name.append(hex(folder.stamp.device)).append("-").append(hex(folder.stamp.inode));
    // Hashing the path keeps separators out of the file name and bounds its length. Should two
    // paths hash alike, the decoder still compares the path itself.
    name.append("-").append(hex(checksum(folder.path)));
    return name;
}

std::string encodeLookupRecord(const LookupFolder& folder, const LookupAnswers& answers) {
    const FolderStamp& stamp = folder.stamp;
    std::string out;
    put(out, kFormat);
    put(out, folder.path);
    putNumber(out, stamp.device);
    putNumber(out, stamp.inode);
    putNumber(out, stamp.modifiedNs);
    putNumber(out, stamp.changedNs);
    putNumber(out, answers.size());
    for (const auto& [name, found] : answers) {
        put(out, name);
        putNumber(out, found.size());
        for (const std::string& spelling : found) put(out, spelling);
    }
    // The argument is computed before anything is appended, so the checksum covers everything up
    // to its own field.
    put(out, hex(checksum(out)));
    return out;
}

std::optional<LookupAnswers> decodeLookupRecord(std::string_view text, const LookupFolder& folder) {
    if (text.size() > kMaxLookupRecordBytes) return std::nullopt;
    FieldReader reader(text);
    if (reader.field() != kFormat || reader.field() != folder.path || !stampIs(reader, folder.stamp))
        return std::nullopt;
    const std::optional<std::size_t> count = reader.number<std::size_t>();
    if (!count || *count > kMaxLookupRecordBytes) return std::nullopt;
    LookupAnswers answers;
    for (std::size_t i = 0; i < *count; ++i) {
        const std::optional<std::string_view> name = reader.field();
        if (!name || !isLookupName(*name) || upperFileName(*name) != *name) return std::nullopt;
        // The map iterates in byte order, so encoded names rise strictly. This also makes the end
        // the right hint for each insertion below.
        if (!answers.empty() && answers.rbegin()->first >= *name) return std::nullopt;
        std::optional<std::vector<std::string>> found = spellings(reader, *name);
        if (!found) return std::nullopt;
        answers.emplace_hint(answers.end(), std::string(*name), std::move(*found));
    }
    // The position must be taken before the checksum field is read, so that the same bytes are
    // hashed as when encoding.
    const std::string expected = hex(checksum(text.substr(0, reader.position())));
    if (reader.field() != expected || !reader.atEnd()) return std::nullopt;
    return answers;
}

}  // namespace kv

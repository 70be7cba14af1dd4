#include "builtins/help/reader/page_encoding.hpp"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>

namespace kv {

namespace {

/// How far into a page its charset declaration is looked for.
constexpr std::size_t kDeclarationWindow = 4096;
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool charsetCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' || c == '.' || c == ':';
}

/// Names that pages use for the same tables under another name.
std::string iconvName(std::string charset) {
    if (charset == "iso-8859-1" || charset == "latin1" || charset == "us-ascii" || charset == "ascii")
        return "windows-1252";  // as browsers read them: the C1 range holds the typographic signs
    if (charset == "utf8") return "utf-8";
    return charset;
}

/// Converts with iconv; each byte it cannot take becomes U+FFFD.
std::string convert(std::string_view page, const std::string& charset) {
    iconv_t converter = iconv_open("UTF-8", charset.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) converter = iconv_open("UTF-8", "WINDOWS-1252");
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::string(page);  // no tables at all
    std::string out;
    out.reserve(page.size() + page.size() / 4);
    std::array<char, 4096> buffer;
    char* in = const_cast<char*>(page.data());
    std::size_t inLeft = page.size();
    while (inLeft > 0) {
        char* to = buffer.data();
        std::size_t toLeft = buffer.size();
        const std::size_t done = iconv(converter, &in, &inLeft, &to, &toLeft);
        out.append(buffer.data(), static_cast<std::size_t>(to - buffer.data()));
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            out.append(kReplacement);  // EILSEQ or an incomplete end: skip the byte
            ++in;
            --inLeft;
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(converter);
    return out;
}

/// The length of the well-formed UTF-8 sequence at `at`, 0 when there is none
/// (a stray byte, a cut sequence, a lead byte beyond U+10FFFF).
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    std::size_t extra = 0;
    if (c >= 0xC2 && c <= 0xDF)
        extra = 1;
    else if (c >= 0xE0 && c <= 0xEF)
        extra = 2;
    else if (c >= 0xF0 && c <= 0xF4)
        extra = 3;
    else if (c >= 0x80)
        return 0;
    if (text.size() - at <= extra) return 0;
    for (std::size_t k = 1; k <= extra; ++k)
        if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) return 0;
    return extra + 1;
}

/// UTF-8 with every byte that starts no well-formed sequence as U+FFFD.
std::string repairedUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = sequenceLength(text, i);
        out.append(length == 0 ? kReplacement : text.substr(i, length));
        i += length == 0 ? 1 : length;
    }
    return out;
}

/// The name after `key` and "=" (blanks and quotes around it skipped); empty when none.
std::string valueAfter(const std::string& head, std::size_t at, std::string_view key) {
    std::size_t p = at + key.size();
    while (p < head.size() && head[p] == ' ') ++p;
    if (p >= head.size() || head[p] != '=') return "";
    ++p;
    while (p < head.size() && (head[p] == ' ' || head[p] == '"' || head[p] == '\'')) ++p;
    std::size_t end = p;
    while (end < head.size() && charsetCharacter(head[end])) ++end;
    return head.substr(p, end - p);
}

}  // namespace

std::string declaredCharset(std::string_view page) {
    if (page.starts_with(kUtf8Bom)) return "utf-8";
    if (page.starts_with("\xFF\xFE")) return "utf-16le";
    if (page.starts_with("\xFE\xFF")) return "utf-16be";
    const std::string head = lowerAscii(page.substr(0, kDeclarationWindow));
    for (std::size_t at = head.find("charset"); at != std::string::npos; at = head.find("charset", at + 1))
        if (std::string name = valueAfter(head, at, "charset"); !name.empty()) return name;
    if (head.starts_with("<?xml"))
        if (const std::size_t at = head.find("encoding"); at != std::string::npos)
            return valueAfter(head, at, "encoding");
    return "";
}

bool validUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = sequenceLength(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string pageAsUtf8(std::string_view page) {
    std::string charset = declaredCharset(page);
    if (charset.empty()) charset = validUtf8(page) ? "utf-8" : "windows-1252";
    charset = iconvName(charset);
    if (charset == "utf-8") {
        if (page.starts_with(kUtf8Bom)) page.remove_prefix(kUtf8Bom.size());
        return repairedUtf8(page);
    }
    // iconv's own UTF-8 lets some malformed sequences through.
    return repairedUtf8(convert(page, charset));
}

}  // namespace kv

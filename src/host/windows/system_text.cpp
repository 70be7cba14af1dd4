/*
 * Converts between the ANSI code page, UTF-16 and UTF-8, with UTF-16 as the middle step. Text
 * becomes a path through hostPath; paths come back through systemTextFromWide, whose flag tells
 * whether every character survived. pathText gives nothing for a lossy result, while the functions
 * for shown text keep its '?' marks.
 */
#include "host/system/system_text.hpp"

#include <windows.h>

namespace kv {

namespace {

std::wstring wideFromCodePage(std::string_view bytes, unsigned codePage) {
    // MultiByteToWideChar treats a length of zero as an error, so empty text is answered before
    // the call.
    if (bytes.empty()) return {};
    const int size = static_cast<int>(bytes.size());
    const int length = ::MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), length);
    return wide;
}

std::string inCodePage(std::wstring_view wide, UINT codePage, DWORD flags, const char* fallback,
                       BOOL* defaulted) {
    const int size = static_cast<int>(wide.size());
    // With no buffer the call only measures. Both calls need the same flags and fallback, or the
    // measured length might not fit the second result.
    const int length =
        ::WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, fallback, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(codePage, flags, wide.data(), size, bytes.data(), length, fallback, defaulted);
    return bytes;
}

}  // namespace

std::wstring wideFromSystemText(std::string_view text) { return wideFromCodePage(text, CP_ACP); }

SystemText systemTextFromWide(std::wstring_view wide) {
    if (wide.empty()) return {};
    // A system whose ANSI code page is UTF-8 holds every character (and
    // takes no default character).
    if (::GetACP() == CP_UTF8) return {inCodePage(wide, CP_UTF8, 0, nullptr, nullptr), true};
    // No best fit: "Ł" would become "L", and "Łódź" name another folder.
    BOOL defaulted = FALSE;
    // On code page 1252 "Łódź" comes out as "?ód?" with defaulted set, so the answer is marked as
    // not whole.
    std::string text = inCodePage(wide, CP_ACP, WC_NO_BEST_FIT_CHARS, "?", &defaulted);
    return {std::move(text), !defaulted};
}

std::filesystem::path hostPath(std::string_view text) {
    return std::filesystem::path(wideFromSystemText(text));
}

std::optional<std::string> pathText(const std::filesystem::path& path) {
    SystemText text = systemTextFromWide(path.native());
    if (!text.whole) return std::nullopt;
    return std::move(text.text);
}

std::string shownPathText(const std::filesystem::path& path) {
    return systemTextFromWide(path.native()).text;
}

// The wide form's slashes: the C++ library's narrow one is UTF-8 here.
std::string shownGenericPathText(const std::filesystem::path& path) {
    return systemTextFromWide(path.generic_wstring()).text;
}

SystemText systemTextFromUtf8(std::string_view utf8) {
    return systemTextFromWide(wideFromCodePage(utf8, CP_UTF8));
}

std::string utf8FromSystemText(std::string_view text) {
    return inCodePage(wideFromSystemText(text), CP_UTF8, 0, nullptr, nullptr);
}

}  // namespace kv

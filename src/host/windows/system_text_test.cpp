// The system's text on Windows: the ANSI code page, converted by the
// system's own functions (the tests' Wine prefix has code page 1252).
#include "host/system/system_text.hpp"

#include <windows.h>

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(SystemText, NamesGoThroughTheAnsiCodePage) {
    if (::GetACP() != 1252) GTEST_SKIP() << "written for code page 1252; this system has " << ::GetACP();
    EXPECT_EQ(hostPath("K\xFChne").native(), std::wstring(L"K\u00FChne"));
    EXPECT_EQ(hostPath("\x80").native(), std::wstring(L"\u20AC"));  // not the byte's own value
    EXPECT_EQ(pathText(std::filesystem::path(L"C:\\L\u00D6HNE")), "C:\\L\xD6HNE");
    EXPECT_EQ(pathText(std::filesystem::path(L"\u0141\u00F3d\u017A")), std::nullopt);  // Łódź
    EXPECT_EQ(shownPathText(std::filesystem::path(L"\u0141\u00F3d\u017A")),
              "?\xF3"
              "d?");

    const SystemText lodz = systemTextFromUtf8(
        "\xC5\x81\xC3\xB3"
        "d\xC5\xBA");
    EXPECT_EQ(lodz.text,
              "?\xF3"
              "d?");  // no look-alike "Lodz"
    EXPECT_FALSE(lodz.whole);
    const SystemText kuehne = systemTextFromUtf8("K\xC3\xBChne");
    EXPECT_EQ(kuehne.text, "K\xFChne");
    EXPECT_TRUE(kuehne.whole);
    EXPECT_EQ(utf8FromSystemText("L\xD6HNE"), "L\xC3\x96HNE");
}

}  // namespace
}  // namespace kv

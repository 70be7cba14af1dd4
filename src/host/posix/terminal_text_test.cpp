#include "host/system/terminal_text.hpp"

#include <gtest/gtest.h>

#include <clocale>

#include "support/scoped_variable.hpp"

namespace kv {
namespace {

TEST(TerminalText, TheLocalesCharacterSetIsFollowedAndWhatItCannotHoldIsAQuestionMark) {
    const struct {
        const char* locale;
        std::string shown;
    } cases[] = {
        {"C.UTF-8", "D:\\GEH\xC3\x84LTER \xE2\x82\xAC"},
        {"C", "D:\\GEH?LTER ?"},  // ASCII: one '?' for each character, not for each byte
    };
    const std::string before = std::setlocale(LC_CTYPE, nullptr);
    for (const auto& c : cases) {
        const support::ScopedVariable locale("LC_ALL", c.locale);
        EXPECT_EQ(inTerminalText("D:\\GEH\xC3\x84LTER \xE2\x82\xAC"), c.shown) << c.locale;
    }
    EXPECT_EQ(std::setlocale(LC_CTYPE, nullptr), before);  // the process's own locale as it was
}

}  // namespace
}  // namespace kv

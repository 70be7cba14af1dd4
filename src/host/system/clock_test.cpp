/*
 * Checks the 21-character date and time text twice: with fixed fields through the formatter, then
 * by its shape and year from the system's clock.
 */
#include "host/date_time_text.hpp"
#include "host/system/clock.hpp"

#include <gtest/gtest.h>

#include <cctype>

namespace kv {
namespace {

TEST(Clock, FormatsDateTimeHundredthsAndOffset) {
    std::tm local{};
    // tm counts years from 1900 and months from 0, so these fields are 29 February 2024.
    local.tm_year = 2024 - 1900;
    local.tm_mon = 1;
    local.tm_mday = 29;
    local.tm_hour = 7;
    local.tm_min = 5;
    local.tm_sec = 9;
    struct Row {
        int hundredths;
        long offset;
        const char* text;
    };
    // Offsets are seconds from UTC, positive to the east: -34200 is 9 hours 30 minutes behind, so
    // -0930.
    const Row table[] = {
        {0, 0, "2024022907050900+0000"},      {99, 3600, "2024022907050999+0100"},
        {5, 19800, "2024022907050905+0530"},  {42, -18000, "2024022907050942-0500"},
        {1, -34200, "2024022907050901-0930"},
    };
    for (const Row& row : table) EXPECT_EQ(formatDateTime(local, row.hundredths, row.offset), row.text);
}

TEST(Clock, NowIsTwentyOneCharactersOfTodayInLocalTime) {
    const std::time_t before = std::time(nullptr);
    const std::string now = SystemClock().now();
    ASSERT_EQ(now.size(), 21u);
    // Eight digits of date, six of time and two of hundredths come before the offset's sign.
    for (std::size_t i = 0; i < 16; ++i) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(now[i]))) << now;
    EXPECT_TRUE(now[16] == '+' || now[16] == '-') << now;
    for (std::size_t i = 17; i < 21; ++i)
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(now[i]))) << now;
    const std::tm local = *std::localtime(&before);
    EXPECT_EQ(std::stoi(now.substr(0, 4)), local.tm_year + 1900);
}

}  // namespace
}  // namespace kv

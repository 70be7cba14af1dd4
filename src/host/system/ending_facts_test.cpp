/*
 * Checks the texts of an ending without causing one: first EndingText's pieces, cut and times,
 * then the note and the stored program name. The stored facts are static and outlast a test, so
 * the tests that set a folder or a program empty it again. Times are compared by shape, as the
 * clock moves on.
 */
#include "host/system/ending_facts.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

std::string text(const EndingText& ending) { return std::string(ending.data(), ending.size()); }

/// Every digit as '9': the shape of a time, whatever the time.
std::string shape(std::string text) {
    for (char& c : text)
        if (c >= '0' && c <= '9') c = '9';
    return text;
}

TEST(EndingFactsText, PiecesNumbersAndCodesAreWrittenWithoutTheCLibrary) {
    EXPECT_EQ(text(EndingText().add("exit status ").addNumber(139)), "exit status 139");
    EXPECT_EQ(text(EndingText().addNumber(0)), "0");
    EXPECT_EQ(text(EndingText().addHex(0xC0000005UL)), "0xC0000005");
    EXPECT_EQ(text(EndingText().addHex(0x1DUL)), "0x0000001D");
    EXPECT_EQ(text(EndingText().add(static_cast<const char*>(nullptr)).add("x")), "x");
}

TEST(EndingFactsText, ATextLongerThanItsRoomIsCutNotOverrun) {
    EndingText ending;
    // 1500 characters for a room of 1023: 204 whole words take 1020, the next is cut to "wor", and
    // the rest add nothing.
    for (int i = 0; i < 300; ++i) ending.add("word ");
    EXPECT_EQ(ending.size(), 1023u);
    EXPECT_EQ(ending.data()[ending.size()], '\0');
}

TEST(EndingFactsText, TheTimesHaveTheShapesOfTheTraceAndTheNote) {
    // Takes the UTC offset for the times below; the empty paths name no file to write.
    keepEndingFiles("", "");
    EXPECT_EQ(shape(text(EndingText().addClockTime())), "99:99");
    EXPECT_EQ(shape(text(EndingText().addTraceTime())), "9999-99-99 99:99:99.999");
}

TEST(EndingFactsNote, SaysTheFolderInUseOrTheTime) {
    keepFolderInUse("NORTHWIND");
    EXPECT_EQ(text(endingNote("was interrupted (Ctrl+C)")),
              "The last session was interrupted (Ctrl+C) while NORTHWIND was open: useend did not run.");
    // Without a folder the note gives the time instead.
    keepFolderInUse("");
    EXPECT_EQ(shape(text(endingNote("ended when post-out crashed (access violation)"))),
              "The last session ended when post-out crashed (access violation) at 99:99.");
}

TEST(EndingFactsNote, TheRunningProgramIsKeptAndAnOverlongOneLeftOut) {
    keepRunningProgram("post-out");
    EXPECT_STREQ(runningProgram(), "post-out");
    // 200 characters do not fit the 128 bytes, and the earlier name goes too: an empty name is
    // kept rather than a wrong one.
    keepRunningProgram(std::string(200, 'p'));
    EXPECT_STREQ(runningProgram(), "");
    keepRunningProgram("");
}

}  // namespace
}  // namespace kv

#include "dialog/logic/path_message.hpp"

#include <gtest/gtest.h>

namespace kv::dialog {
namespace {

TEST(DialogPathMessage, ALongPathIsShortenedInTheMiddleAndTheWordsStay) {
    const std::string path = "D:\\" + std::string(40, 'A') + "\\" + std::string(40, 'Z') + "\\LAST";
    const std::string cut = (path + " does not exist.").substr(0, 80);  // as the message panel holds it
    const std::string said = pathMessageForClerk(cut, path);
    EXPECT_EQ(said.size(), 80u);
    EXPECT_EQ(said.substr(0, 6), "D:\\AAA");
    EXPECT_NE(said.find("..."), std::string::npos);
    EXPECT_EQ(said.substr(said.size() - 21), "\\LAST does not exist.");
}

TEST(DialogPathMessage, OtherMessagesAndShortPathsAreShownAsTheyCame) {
    EXPECT_EQ(pathMessageForClerk("D:\\NOPE does not exist.", "D:\\NOPE"), "D:\\NOPE does not exist.");
    EXPECT_EQ(pathMessageForClerk("Error Occured on Rewrite.", "D:\\" + std::string(90, 'L')),
              "Error Occured on Rewrite.");
    // A path with a blank: the message names the path up to it, as the shell's does.
    EXPECT_EQ(pathMessageForClerk("D:\\NO does not exist.", "D:\\NO SUCH"), "D:\\NO does not exist.");
}

}  // namespace
}  // namespace kv::dialog

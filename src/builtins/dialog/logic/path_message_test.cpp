#include "builtins/dialog/logic/path_message.hpp"

#include <gtest/gtest.h>

namespace kv::dialog {
namespace {

TEST(PathMessage, ALongPathIsShortenedBetweenItsFoldersAndTheWordsStay) {
    const struct {
        std::string path, said;
    } cases[] = {
        {"D:\\PAYROLL\\COMPANIES\\NORTHWIND-TRADERS-2025\\QUARTERLY\\REALLY\\TRULY\\NESTED",
         "D:\\PAYROLL\\COMPANIES\\...\\QUARTERLY\\REALLY\\TRULY\\NESTED does not exist."},
        {"\\\\FILESERVER\\ACCOUNTS\\PAYROLL\\MUELLER-AND-SONS-GMBH\\2025\\DECEMBER\\CORRECTIONS",
         "\\\\FILESERVER\\ACCOUNTS\\PAYROLL\\...\\2025\\DECEMBER\\CORRECTIONS does not exist."},
        // A last folder longer than the room: only it is cut, at its start.
        {"D:\\PAY\\" + std::string("ANNUAL-STATEMENTS-FOR-EVERY-EMPLOYEE-OF-EVERY-COMPANY-SINCE-1998"),
         "D:\\PAY\\...TEMENTS-FOR-EVERY-EMPLOYEE-OF-EVERY-COMPANY-SINCE-1998 does not exist."},
    };
    for (const auto& c : cases) {
        const std::string cut = (c.path + " does not exist.").substr(0, 80);  // as the message panel holds it
        const std::string said = pathMessageForClerk(cut, c.path);
        EXPECT_EQ(said, c.said) << c.path;
        EXPECT_LE(said.size(), 80u) << c.path;
    }
}

TEST(PathMessage, OtherMessagesAndShortPathsAreShownAsTheyCame) {
    EXPECT_EQ(pathMessageForClerk("D:\\NOPE does not exist.", "D:\\NOPE"), "D:\\NOPE does not exist.");
    EXPECT_EQ(pathMessageForClerk("Error Occured on Rewrite.", "D:\\" + std::string(90, 'L')),
              "Error Occured on Rewrite.");
    // A path with a blank: the message names the path up to it, as the shell's does.
    EXPECT_EQ(pathMessageForClerk("D:\\NO does not exist.", "D:\\NO SUCH"), "D:\\NO does not exist.");
}

}  // namespace
}  // namespace kv::dialog

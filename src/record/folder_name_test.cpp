/*
 * Runs the folder name rule over lists of names to refuse and to accept, with lengths on both
 * sides of the limit of 40.
 */
#include "record/folder_name.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv {
namespace {

TEST(FolderName, RefusesWhatIsNotOnePlainFolderName) {
    // The explicit length 3 keeps the zero byte inside the name; a plain literal would end at "A".
    const std::string refused[] = {
        "",       ".",       "..",      "A\\B",   "A/B",     "C:X",     "A*",  "A?",
        "A\"B",   "A<B",     "A>B",     "A|B",    "A\tB",    std::string("A\0B", 3),
        "A\x7f",  "NAME.",   "NAME ",   std::string(41, 'N'), "..\\..\\WINDOWS", "\\\\SRV\\SHARE",
    };
    for (const std::string& name : refused) EXPECT_FALSE(isPlainFolderName(name)) << '[' << name << ']';
}

TEST(FolderName, AcceptsPlainNames) {
    // A dot is refused only at the end, and bytes above 0x7f are allowed.
    const std::string accepted[] = {"BOOKS2025", "NEW BOOKS", "A", std::string(40, 'N'), ".HIDDEN", "A.B", "K\xe4SSE"};
    for (const std::string& name : accepted) EXPECT_TRUE(isPlainFolderName(name)) << name;
}

}  // namespace
}  // namespace kv

#include "host/help_viewer.hpp"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(HelpViewer, KnowsHhExeInAnyCaseAndFolder) {
    const struct {
        std::string_view program;
        bool viewer;
    } cases[] = {
        {"hh.exe", true},      {"HH.EXE", true},   {"Hh", true},       {"C:\\WINDOWS\\hh.exe", true},
        {"D:/x/HH.exe", true}, {"hhh.exe", false}, {"hh.exe2", false}, {"notepad.exe", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(namesHelpViewer(c.program), c.viewer) << c.program;
}

}  // namespace
}  // namespace kv

/*
 * Exercises the option parser and the two generated texts through their public functions. A table
 * covers the arguments that mean the same on every platform, a separate test branches on the
 * platform for "/?", and the last test checks the texts for names, line width and exact wording.
 */
#include "assembly/options.hpp"

#include "host/system/platform.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace kv {
namespace {

// The vector parameter lives until the parser returns, which is as long as the parser's span over
// it is needed.
Options parse(std::vector<const char*> arguments) { return parseOptions(arguments); }

TEST(Options, EachOptionAndWhatIsNotUnderstood) {
    using A = Options::Action;
    struct Case {
        std::vector<const char*> arguments;
        A action;
        bool json;
        const char* error;
    };
    const Case cases[] = {
        {{}, A::Run, false, ""},
        {{"--help"}, A::Help, false, ""},
        {{"-h"}, A::Help, false, ""},
        {{"--version"}, A::Version, false, ""},
        {{"--check"}, A::Check, false, ""},
        {{"--check", "--json"}, A::Check, true, ""},
        {{"--json", "--check"}, A::Check, true, ""},
        {{"--verbose"}, A::Run, false, "unknown option '--verbose'"},
        {{"payroll"}, A::Run, false, "unknown option 'payroll'"},
        {{"--json"}, A::Run, true, "--json goes with --check"},
        {{"--help", "--check"}, A::Help, false, "only one of --help, --version and --check at a time"},
    };
    for (const Case& c : cases) {
        const Options options = parse(c.arguments);
        EXPECT_EQ(options.error, c.error);
        // In rows that expect an error, the action and json columns are not compared, so their
        // values there carry no promise about the parser.
        if (options.error.empty()) {
            EXPECT_EQ(options.action, c.action) << c.error;
            EXPECT_EQ(options.json, c.json);
        }
    }
}

TEST(Options, SlashQuestionAsksForHelpWhereTheSystemsProgramsTakeIt) {
    const Options options = parse({"/?"});
    // Both outcomes are spelled out, so the test has something to check on each platform.
    if (platform::kSlashQuestionAsksForHelp) {
        EXPECT_EQ(options.error, "");
        EXPECT_EQ(options.action, Options::Action::Help);
    } else {
        EXPECT_EQ(options.error, "unknown option '/?'");
    }
}

TEST(Options, TheUsageNamesEveryOptionAndVariable) {
    const std::string usage = usageText();
    for (const char* text :
         {"--check", "--json", "--help", "--version", "KV_PATH", "KV_DRIVES", "KV_UNC_ROOT", "KV_INI_DIR",
          "KV_DIALOG_SCRIPT", "KV_DIALOG_TRANSCRIPT", "KV_HELP_VIEWER", "KV_TRACE", "KV_CACHE_DIR"})
        EXPECT_NE(usage.find(text), std::string::npos) << text;
    // Within a terminal's 80 columns.
    for (std::size_t start = 0, end; start < usage.size(); start = end + 1) {
        end = usage.find('\n', start);
        // A last line without a newline is measured up to the end of the text; start then becomes
        // size + 1 and ends the loop.
        if (end == std::string::npos) end = usage.size();
        EXPECT_LE(end - start, 80u) << usage.substr(start, end - start);
    }
    // Pins the name column: an indent of 2, a name of 20 and 2 blanks put the meaning at 24.
    EXPECT_NE(usage.find("  KV_DIALOG_TRANSCRIPT  file that receives what the dialog shows\n"),
              std::string::npos)
        << usage;
    // The expected text spells out the release constants, so it has to change together with them.
    EXPECT_EQ(versionText("abc1234"),
              "kvshell Version 20.04, Version Date 2025/09/05, July 2025\nbuilt from commit abc1234\n");
}

}  // namespace
}  // namespace kv

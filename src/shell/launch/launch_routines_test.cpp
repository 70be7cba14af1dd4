#include "shell/launch/launch_routines.hpp"

#include "support/launch_fixture.hpp"

namespace kv::support {
namespace {

using LaunchRoutinesGeneric = LaunchFixture;

TEST_F(LaunchRoutinesGeneric, CallsWithTheLaunchBlockAndUnloadsAfterwards) {
    program("pick-run", {}, 17);
    launchByName(shell, "pick-run");
    EXPECT_EQ(fake.programs.attempts(), (std::vector<std::string>{"pick-run"}));
    EXPECT_EQ(fake.programs.unloads(), (std::vector<std::string>{"pick-run"}));
    EXPECT_EQ(record.returnCode, 17);
    EXPECT_EQ(record.goBack.byte, '0');
    EXPECT_TRUE(reports.empty());
}

TEST_F(LaunchRoutinesGeneric, NotFoundPutsTheFirstNineCharactersIntoTheSlot) {
    struct Case {
        std::string name;
        std::string slot;
    };
    // The short name after the long one: the slot takes all nine characters of the field again.
    const Case cases[] = {
        {"transfer-program", "transfer-"}, {"pay", "pay      "}, {"ninechars", "ninechars"}};
    for (const Case& c : cases) {
        reports.clear();
        fake.programs.clearEvents();
        record.goBack.lower();
        launchByName(shell, c.name);
        ASSERT_EQ(reports.size(), 1u) << c.name;
        EXPECT_EQ(reports[0], (Report{"030", notFoundText(c.slot)})) << c.name;
        EXPECT_EQ(std::string(record.errorReport.text.view()), notFoundText(c.slot));
        EXPECT_EQ(fake.programs.attempts(), (std::vector<std::string>{c.name + "?", "errnote"})) << c.name;
        // Unloaded by name after the failure too.
        EXPECT_EQ(fake.programs.unloads(), (std::vector<std::string>{"errnote", c.name})) << c.name;
        EXPECT_EQ(record.goBack.byte, '1');
        EXPECT_EQ(record.returnCode, kErrnoteResult);
        EXPECT_EQ(std::string(record.programName.trimmed()), c.name.substr(0, 33));
    }
}

TEST_F(LaunchRoutinesGeneric, BlankProgramNameLaunchesNothing) {
    launchByName(shell, "");
    EXPECT_TRUE(fake.programs.events.empty());
    EXPECT_EQ(record.goBack.byte, '0');
}

using LaunchRoutinesMenu = LaunchFixture;

TEST_F(LaunchRoutinesMenu, NotFoundReports852WithTheTextUnchangedAndUnloadsNothing) {
    record.errorReport.text.set("an earlier text");
    record.returnCode = 99;
    record.programName.set("missing-menu");
    menuLaunch(shell, AfterMenuLaunch::Unload);
    EXPECT_EQ(reportedErrors(), (std::vector<std::string>{"852"}));
    EXPECT_EQ(reports[0].text.substr(0, 16), "an earlier text ");
    EXPECT_TRUE(record.programName.isBlank());
    EXPECT_EQ(fake.programs.unloads(), (std::vector<std::string>{"errnote"}));
    EXPECT_EQ(record.goBack.byte, '1');
    EXPECT_EQ(record.returnCode, kErrnoteResult);
}

TEST_F(LaunchRoutinesMenu, UnloadsOnlyWhenAsked) {
    program("menu-a", {}, 5);
    for (AfterMenuLaunch after : {AfterMenuLaunch::Unload, AfterMenuLaunch::KeepLoaded}) {
        fake.programs.clearEvents();
        record.programName.set("menu-a");
        menuLaunch(shell, after);
        EXPECT_EQ(fake.programs.calls(), (std::vector<std::string>{"menu-a"}));
        EXPECT_EQ(fake.programs.unloads().size(), after == AfterMenuLaunch::Unload ? 1u : 0u);
        EXPECT_EQ(record.returnCode, 5);
        EXPECT_EQ(record.goBack.byte, '0');
    }
}

}  // namespace
}  // namespace kv::support

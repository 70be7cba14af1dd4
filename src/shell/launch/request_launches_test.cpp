#include "shell/launch/request_launches.hpp"

#include "support/launch_fixture.hpp"

namespace kv::support {
namespace {

using Strings = std::vector<std::string>;

const std::string kProgramFolder = "D:\\ACCOUNTS";

struct RequestCase {
    const char* program;
    void (*step)(Shell&);
    const char* functionCode;  // the working copy
    LaunchImage expected;      // the block the program received
    Strings unloaded;
};

LaunchImage resetWithFolder() { return LaunchImage::afterReset().field(0, 100, kProgramFolder); }

const RequestCase kRequests[] = {
    {"pick-run", launchPickRun, "0042", resetWithFolder(), {"pick-run"}},
    {"post-out", launchPostOut, "0042", resetWithFolder(), {"post-out"}},
    {"post-tot", launchPostTot, "0042", resetWithFolder(), {"post-tot"}},
    {"kv1kv2",
     launchKv1kv2,
     "0042",
     resetWithFolder().field(300, 50, "master.dat").put(471, "0042"),
     {"kv1kv2"}},
    {"XFER-MENU",
     launchTransferMenu,
     "0042",
     LaunchImage(kPrevious)
         .field(0, 100, kProgramFolder)
         .field(100, 100, "")
         .field(300, 50, "master.dat")
         .put(471, "0042"),
     {"XFER-MENU"}},
    {"aux-menu", launchAuxMenu, "0701", resetWithFolder(), {}},
};

using RequestLaunches = LaunchFixture;

TEST_F(RequestLaunches, EachProgramReceivesItsBlock) {
    for (const RequestCase& c : kRequests) {
        SCOPED_TRACE(c.program);
        fake.programs.clearEvents();
        received.clear();
        loadLaunchBlock(record.launch, kPrevious);
        setBytes(record.functionCode, c.functionCode);
        record.goBack.lower();
        program(c.program, {}, 21);
        c.step(shell);
        ASSERT_EQ(received[c.program].size(), 1u);
        EXPECT_EQ(received[c.program][0], c.expected.bytes);
        EXPECT_EQ(fake.programs.unloads(), c.unloaded);
        EXPECT_EQ(std::string(record.programName.view()),
                  LaunchImage().field(0, 33, c.program).bytes.substr(0, 33));
        EXPECT_EQ(record.returnCode, 21);
        EXPECT_EQ(record.goBack.byte, '0');
        EXPECT_TRUE(reports.empty());
    }
}

struct MissingCase {
    const char* program;
    void (*step)(Shell&);
    const char* functionCode;
    Strings attempts;
    Report report;  // "" text: the earlier text stays
    Strings unloaded;
    bool nameBlank;
    char goBack;
};

const std::string kEarlierText = LaunchImage().field(0, 76, "an earlier text").bytes.substr(0, 76);

const MissingCase kMissing[] = {
    {"pick-run",
     launchPickRun,
     "0000",
     {"pick-run?"},
     {"030", notFoundText("pick-run ")},
     {"errnote", "pick-run"},
     false,
     '1'},
    {"post-out",
     launchPostOut,
     "0000",
     {"post-out?"},
     {"030", notFoundText("post-out ")},
     {"errnote", "post-out"},
     false,
     '1'},
    {"post-tot",
     launchPostTot,
     "0000",
     {"post-tot?"},
     {"030", notFoundText("post-tot ")},
     {"errnote", "post-tot"},
     false,
     '1'},
    {"kv1kv2", launchKv1kv2, "0000", {"kv1kv2?"}, {"852", kEarlierText}, {"errnote"}, true, '1'},
    {"XFER-MENU", launchTransferMenu, "0000", {"XFER-MENU?"}, {"852", kEarlierText}, {"errnote"}, true, '1'},
    {"aux-menu", launchAuxMenu, "0701", {"aux-menu?"}, {"852", kEarlierText}, {"errnote"}, true, '1'},
    // Another function code: the aux menu is not even looked for.
    {"aux-menu", launchAuxMenu, "0702", {}, {"852", kEarlierText}, {"errnote"}, true, '1'},
    {"aux-menu", launchAuxMenu, "0000", {}, {"852", kEarlierText}, {"errnote"}, true, '1'},
    // hrsub: unloaded by its fixed name even after a failure; no go-back.
    {"hrsub", launchPersonnel, "0000", {"hrsub?"}, {"852", kEarlierText}, {"errnote", "hrsub"}, true, '0'},
};

TEST_F(RequestLaunches, MissingProgramIsReported) {
    for (const MissingCase& c : kMissing) {
        SCOPED_TRACE(std::string(c.program) + " " + c.functionCode);
        fake.programs.clearEvents();
        reports.clear();
        record.errorReport.text.set("an earlier text");
        record.programName.set("previous");
        setBytes(record.functionCode, c.functionCode);
        record.goBack.lower();
        c.step(shell);
        EXPECT_EQ(launched(), c.attempts);
        EXPECT_EQ(reports, (std::vector<Report>{c.report}));
        EXPECT_EQ(fake.programs.unloads(), c.unloaded);
        EXPECT_EQ(record.programName.isBlank(), c.nameBlank);
        EXPECT_EQ(record.goBack.byte, c.goBack);
        EXPECT_EQ(record.returnCode, kErrnoteResult);
    }
}

TEST_F(RequestLaunches, AMissingProgramIsNamedWithWhereItWasLookedFor) {
    struct Case {
        const char* program;
        void (*step)(Shell&);
        const char* code;
        std::string detail;
    } cases[] = {
        {"XFER-MENU", launchTransferMenu, "852", "program \"XFER-MENU\" not found; looked in the fake host"},
        {"kv1kv2", launchKv1kv2, "852", "program \"kv1kv2\" not found; looked in the fake host"},
        {"hrsub", launchPersonnel, "852", "program \"hrsub\" not found; looked in the fake host"},
        {"pick-run", launchPickRun, "030", "looked in the fake host"},  // the error's text names it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        fake.programs.remove(c.program);
        details.clear();
        reports.clear();
        c.step(shell);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].code, c.code);
        EXPECT_EQ(details, Strings{c.detail});
        EXPECT_TRUE(fake.failureDetail.text().empty());  // not left for a later report
    }
}

TEST_F(RequestLaunches, AuxMenuWithAnotherFunctionCodeNamesNoProgram) {
    setBytes(record.functionCode, "0702");
    launchAuxMenu(shell);
    EXPECT_EQ(details, Strings{""});
}

TEST_F(RequestLaunches, PersonnelIsCalledWithoutArgument) {
    std::size_t argumentCount = 99;
    fake.programs.define("hrsub", [&](BlockList blocks) {
        argumentCount = blocks.size();
        return 8;
    });
    record.launch.reset();
    const std::string before = launchImage();
    launchPersonnel(shell);
    EXPECT_EQ(argumentCount, 0u);
    EXPECT_EQ(fake.programs.unloads(), (Strings{"hrsub"}));
    EXPECT_EQ(record.returnCode, 8);
    EXPECT_EQ(launchImage(), before);
}

TEST_F(RequestLaunches, ChangesStayForTheNextLaunchExceptTheProgramFolderAroundTransferMenu) {
    program("pick-run", [](void* block) {
        writeAt(block, 0, "PICKED");
        writeAt(block, 500, "left by pick-run");
    });
    program("XFER-MENU", [](void* block) {
        writeAt(block, 0, "MENU FOLDER");
        writeAt(block, 600, "left by menu");
    });
    launchPickRun(shell);
    launchTransferMenu(shell);
    launchTransferMenu(shell);

    const LaunchImage afterPickRun =
        LaunchImage(resetWithFolder()).put(0, "PICKED").put(500, "left by pick-run");
    EXPECT_EQ(received["XFER-MENU"][0], LaunchImage(afterPickRun)
                                            .field(0, 100, kProgramFolder)
                                            .field(300, 50, "master.dat")
                                            .put(471, "0000")
                                            .bytes);
    // Bytes 0-99 are back as pick-run left them; the menu's other change stays.
    EXPECT_EQ(launchImage(),
              LaunchImage(afterPickRun).field(300, 50, "master.dat").put(600, "left by menu").bytes);
    EXPECT_EQ(received["XFER-MENU"][1].substr(600, 12), "left by menu");
    EXPECT_EQ(received["XFER-MENU"][1].substr(0, 100),
              LaunchImage().field(0, 100, kProgramFolder).bytes.substr(0, 100));
}

TEST_F(RequestLaunches, TransferMenuRestoresTheProgramFolderAfterAFailureToo) {
    loadLaunchBlock(record.launch, kPrevious);
    launchTransferMenu(shell);
    EXPECT_EQ(launchImage().substr(0, 100), std::string(100, '#'));
}

TEST_F(RequestLaunches, AuxMenuStaysLoadedBetweenRuns) {
    int runs = 0;
    fake.programs.define("aux-menu", [&](BlockList) { return ++runs; });
    setBytes(record.functionCode, "0701");
    launchAuxMenu(shell);
    launchAuxMenu(shell);
    EXPECT_EQ(fake.programs.calls(), (Strings{"aux-menu", "aux-menu"}));
    EXPECT_TRUE(fake.programs.unloads().empty());
    EXPECT_EQ(record.returnCode, 2);
}

TEST_F(RequestLaunches, UncProgramFolderIsPassedWhole) {
    record.programFolderPath.set("\\\\SERVER\\SHARE\\DATA");
    program("pick-run");
    launchPickRun(shell);
    EXPECT_EQ(received["pick-run"][0],
              LaunchImage::afterReset().field(0, 100, "\\\\SERVER\\SHARE\\DATA").bytes);
}

TEST_F(RequestLaunches, ProgramFolderIsCutBeforeAPairOfBlanks) {
    record.programFolderPath.set("MY DATA  OLD");
    program("post-out");
    launchPostOut(shell);
    EXPECT_EQ(received["post-out"][0].substr(0, 100),
              LaunchImage().field(0, 100, "D:\\MY DATA").bytes.substr(0, 100));
}

}  // namespace
}  // namespace kv::support

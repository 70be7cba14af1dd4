// A site set up as the documents say, with the real binary: on Windows the
// system's own drives (no KV_DRIVES, no KV_UNC_ROOT), the data on C:, and
// names beyond a-z; on Linux a session started outside every KV_DRIVES
// folder, with KV_INI_DIR.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "host/system/platform.hpp"
#include "support/process_runner.hpp"
#include "support/system_traits.hpp"
#include "support/temporary_folder.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

const fs::path kDemoPrograms = fs::path(KV_DEMO_PROGRAMS_DIR) / "suite";
/// Stand-ins for the demo's screen programs, which need a console: they log their names.
const fs::path kLoggingPrograms = fs::path(KV_TEST_PROGRAMS_DIR) / "reliab";

/// UTF-8, as the dialog script and its transcript are on every system.
constexpr const char* kKuehne = "K\xC3\xBChne";
constexpr const char* kKuehneListed = "K\xC3\x9CHNE";
constexpr const char* kLodz =
    "\xC5\x81\xC3\xB3"
    "d\xC5\xBA";
constexpr const char* kLoehne = "L\xC3\x96HNE";
constexpr const char* kSociete = "SOCI\xC3\x89T\xC3\x89";

fs::path utf8Path(const std::string& text) { return fs::path(std::u8string(text.begin(), text.end())); }

/// The demo's programs (the screen programs logging stand-ins), a start
/// folder with the settings file, and the data folder.
class Site {
public:
    Site() {
        root.folder("programs");
        for (const fs::directory_entry& entry : fs::directory_iterator(kDemoPrograms))
            fs::copy_file(entry.path(), root / "programs" / entry.path().filename());
        for (const char* stand_in : {"signon", "payroll"})
            fs::copy_file(kLoggingPrograms / support::programFile(stand_in),
                          root / "programs" / support::programFile(stand_in),
                          fs::copy_options::overwrite_existing);
        root.folder("SITE2");
        root.folder("PAYDATA/BOOKS2024");
        fs::create_directories(root.path() / "PAYDATA" / utf8Path("M\xC3\x9CLLER"));
        fs::create_directories(root.path() / utf8Path(kLoehne) / utf8Path(kSociete));
    }
    /// The Windows form of a folder below the site (its temporary folder's path is ASCII).
    std::string windows(std::string_view below) const {
        std::string path = root.path().string() + "\\" + std::string(below);
        for (char& c : path)
            if (c == '/') c = '\\';
        return path;
    }
    support::ProcessRun run(std::map<std::string, std::string> environment,
                            std::vector<std::string> options = {}) {
        environment["KV_PATH"] = (root / "programs").string();
        environment["KV_TEST_LOG"] = (root / "launches.log").string();
        // Windows has hh.exe; here the terminal's own view stands in.
        if (!platform::kWindowsPathsAreNative) environment["KV_HELP_VIEWER"] = "builtin";
        return support::runProcess(KV_SHELL_BINARY, start, environment, options);
    }
    support::ProcessRun play(const std::string& script) {
        root.file("run.kvs", script);
        return run({{"KV_DIALOG_SCRIPT", (root / "run.kvs").string()},
                    {"KV_DIALOG_TRANSCRIPT", (root / "transcript.txt").string()}});
    }
    std::string transcript() const { return root.read("transcript.txt"); }

    support::TemporaryFolder root;
    fs::path start = root / "SITE2";  ///< the folder the session starts in
};

/// The transcript entry of the step that a raise on `line` began: it shows
/// what the shell did on the raise before it.
std::string stepOf(const std::string& transcript, int line) {
    const std::size_t start = transcript.find("(line " + std::to_string(line) + ")\n");
    if (start == std::string::npos) return "";
    return transcript.substr(start, transcript.find("\nstep ", start) - start);
}

TEST(SiteEndToEnd, WindowsWithTheSystemsOwnDrivesAndLettersBeyondAToZ) {
    if (!platform::kWindowsPathsAreNative) GTEST_SKIP() << "the system's own drives are Windows'";
    Site site;
    site.root.file("SITE2/KV2WIN.INI", "[Settings]\r\nPayroll-Path=" + site.windows("PAYDATA") + "\r\n");
    const std::string loehne = site.windows(kLoehne);
    const support::ProcessRun run = site.play(std::string("raise folder-list\n"  // 1
                                                          "select BOOKS2024\n"
                                                          "raise open-folder\n"  // 3
                                                          "set folder-name BOOKS2026\n"
                                                          "raise new-folder\n"  // 5
                                                          "set folder-name ") +
                                              kKuehne +
                                              "\n"
                                              "raise new-folder\n"   // 7
                                              "raise folder-list\n"  // 8
                                              "select " +
                                              kKuehneListed +
                                              "\n"
                                              "raise open-folder\n"  // 10
                                              "set folder-name " +
                                              kLodz +
                                              "\n"
                                              "raise new-folder\n"  // 12
                                              "set folder-name " +
                                              kKuehne +
                                              "\n"
                                              "raise remove-folder\n"  // 14
                                              "raise folder-list\n"    // 15
                                              "set data-path " +
                                              loehne +
                                              "\n"
                                              "raise path-change\n"  // 17
                                              "raise folder-list\n"  // 18
                                              "set data-path " +
                                              site.windows(kLodz) +
                                              "\n"
                                              "raise path-change\n"  // 20
                                              "raise exit\n");
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const std::string text = site.transcript();
    // The start: the current folder and the settings file found, the list of the data path.
    EXPECT_THAT(stepOf(text, 1), Not(HasSubstr("error"))) << text;
    EXPECT_THAT(stepOf(text, 1), Not(HasSubstr("message"))) << text;
    EXPECT_THAT(stepOf(text, 3), HasSubstr("  folders: 2\n    1: BOOKS2024\n    2: M\xC3\x9CLLER\n")) << text;
    EXPECT_THAT(stepOf(text, 5), Not(HasSubstr("error"))) << text;
    // New, listed and opened as typed; the demo's new-set wrote the master file into it.
    EXPECT_TRUE(fs::is_directory(site.root / "PAYDATA/BOOKS2026"));
    EXPECT_TRUE(fs::is_regular_file(site.root / "PAYDATA/BOOKS2026/master.dat"));
    EXPECT_THAT(run.output,
                HasSubstr("PAYDATA/K\xFChne/master.dat."));  // the demo's new-set, in the code page
    EXPECT_THAT(stepOf(text, 8), Not(HasSubstr("error"))) << text;
    EXPECT_THAT(stepOf(text, 10), HasSubstr(": " + std::string(kKuehneListed) + "\n")) << text;
    EXPECT_THAT(stepOf(text, 12), Not(HasSubstr("error"))) << text;
    EXPECT_THAT(site.root.read("launches.log"), HasSubstr("signon\n"));
    // A name the code page cannot hold: refused, nothing created.
    EXPECT_THAT(stepOf(text, 14), HasSubstr("error 603")) << text;
    EXPECT_THAT(run.errors,
                HasSubstr(":11: the system's code page cannot hold every character of the value"));
    // Removed by the demo's drop-set: the folder is gone, the list no longer shows it.
    EXPECT_FALSE(fs::exists(site.root.path() / "PAYDATA" / utf8Path(kKuehne)));
    EXPECT_THAT(stepOf(text, 17), HasSubstr("  folders: 3\n")) << text;
    EXPECT_THAT(stepOf(text, 17), Not(HasSubstr(kKuehneListed))) << text;
    // No folder of another spelling anywhere: every name went in as typed.
    for (const fs::directory_entry& entry : fs::directory_iterator(site.root / "PAYDATA"))
        EXPECT_THAT(
            (std::set<std::string>{"BOOKS2024", "BOOKS2026", "M\xC3\x9CLLER"}),
            ::testing::Contains(reinterpret_cast<const char*>(entry.path().filename().u8string().c_str())));
    // The data path C:\...\LÖHNE: saved in the code page (an 8-bit settings file), listed.
    EXPECT_THAT(stepOf(text, 18), Not(HasSubstr("message"))) << text;
    EXPECT_THAT(site.root.read("SITE2/KV2WIN.INI"),
                HasSubstr("Payroll-Path=" + site.windows("L\xD6HNE") + "\r\n"));
    EXPECT_THAT(stepOf(text, 20), HasSubstr("  folders: 1\n    1: " + std::string(kSociete) + "\n")) << text;
    // A data path the code page cannot hold is not saved.
    EXPECT_THAT(stepOf(text, 21), HasSubstr("does not exist.")) << text;
    EXPECT_THAT(stepOf(text, 21), HasSubstr("data path status: 0001")) << text;
    EXPECT_THAT(site.root.read("SITE2/KV2WIN.INI"), HasSubstr("L\xD6HNE"));

    // --check on that site: the real settings file, the system's drives, clean.
    // (The window needs a desktop, which these tests do without: the scripted dialog stands in.)
    const support::ProcessRun check =
        site.run({{"KV_DIALOG_SCRIPT", (site.root / "run.kvs").string()}}, {"--check"});
    EXPECT_EQ(check.exitCode, 0) << check.output;
    EXPECT_THAT(check.output, HasSubstr("settings file      " + site.windows("SITE2\\KV2WIN.INI")));
    EXPECT_THAT(check.output, HasSubstr("Payroll-Path       " + site.windows(kLoehne)));
    EXPECT_THAT(check.output,
                HasSubstr("ok    drives             KV_DRIVES is not set: the system's own drive letters"));
    EXPECT_THAT(check.output, Not(HasSubstr("no mapped drive")));
}

TEST(SiteEndToEnd, WindowsAUtf8SettingsFileGetsUtf8) {
    if (!platform::kWindowsPathsAreNative) GTEST_SKIP() << "the system's text is UTF-8 here already";
    Site site;
    site.root.file("SITE2/KV2WIN.INI",
                   "\xEF\xBB\xBF[Settings]\r\nPayroll-Path=" + site.windows("PAYDATA") + "\r\n");
    const support::ProcessRun run = site.play("set data-path " + site.windows(kLoehne) +
                                              "\nraise path-change\nraise folder-list\nraise exit\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(site.root.read("SITE2/KV2WIN.INI"),
              "\xEF\xBB\xBF[Settings]\r\nPayroll-Path=" + site.windows(kLoehne) + "\r\n");  // UTF-8, no 0xD6
    EXPECT_THAT(stepOf(site.transcript(), 4), HasSubstr("    1: " + std::string(kSociete) + "\n"))
        << site.transcript();
    // Read back at the next start as the same folder.
    site.play("raise folder-list\nraise exit\n");
    EXPECT_THAT(stepOf(site.transcript(), 2), HasSubstr("    1: " + std::string(kSociete) + "\n"))
        << site.transcript();
}

TEST(SiteEndToEnd, LinuxAStartOutsideEveryDriveFolderWithKvIniDir) {
    if (platform::kWindowsPathsAreNative) GTEST_SKIP() << "Windows has no folder outside its drives";
    Site site;
    // The start folder and the settings folder lie outside drive D: both are on Z=/.
    const support::TemporaryFolder elsewhere;
    site.start = elsewhere.folder("start");
    elsewhere.folder("etc");
    elsewhere.file("etc/KV2WIN.INI", "[Settings]\nPayroll-Path=D:\\PAYDATA\n");
    const std::map<std::string, std::string> drives = {{"KV_DRIVES", "D=" + site.root.path().string()},
                                                       {"KV_INI_DIR", (elsewhere / "etc").string()}};
    std::map<std::string, std::string> environment = drives;
    site.root.file("run.kvs",
                   "raise folder-list\nexpect folder-count 2\nraise data-path\nexpect data-path D:\\PAYDATA\n"
                   "set data-path D:\\" +
                       std::string(kLoehne) + "\nraise path-change\nraise exit\n");
    environment["KV_DIALOG_SCRIPT"] = (site.root / "run.kvs").string();
    environment["KV_DIALOG_TRANSCRIPT"] = (site.root / "transcript.txt").string();
    const support::ProcessRun run = site.run(environment);
    EXPECT_EQ(run.exitCode, 0) << run.errors << site.transcript();
    EXPECT_THAT(site.transcript(), Not(HasSubstr("error 60"))) << site.transcript();
    EXPECT_THAT(site.transcript(), Not(HasSubstr("does not exist"))) << site.transcript();
    // The change lands in the file that start-up read, KV_INI_DIR's.
    EXPECT_EQ(elsewhere.read("etc/KV2WIN.INI"),
              "[Settings]\nPayroll-Path=D:\\" + std::string(kLoehne) + "\n");

    const support::ProcessRun check = site.run(drives, {"--check"});
    EXPECT_THAT(check.output, HasSubstr("Z:"));
    EXPECT_THAT(check.output, Not(HasSubstr("no mapped drive"))) << check.output;
    EXPECT_THAT(check.output, Not(HasSubstr("FAULT data path"))) << check.output;
    EXPECT_THAT(check.output, HasSubstr("Payroll-Path       D:\\" + std::string(kLoehne))) << check.output;
}

}  // namespace
}  // namespace kv

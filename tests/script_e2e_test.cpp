// The real kvshell binary driven by the scripted dialog (KV_DIALOG_SCRIPT),
// checked through its exit code and its transcript (KV_DIALOG_TRANSCRIPT).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temporary_folder.hpp"
#include "support/process_runner.hpp"
#include "support/system_traits.hpp"

namespace kv {
namespace {

using support::TemporaryFolder;

/// Drive D is a temporary folder; the shell runs in D:\ACCOUNTS, which holds
/// two data folders, a folder with an extension and a file.
class ScriptEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // The two data folders differ in case, so the list test can see books2025 come back as
        // BOOKS2025. COMPANY.OLD must stay out of the expected count of 2, and programs lies
        // beside ACCOUNTS, not in it.
        for (const char* folder :
             {"ACCOUNTS/BOOKS2024", "ACCOUNTS/books2025", "ACCOUNTS/COMPANY.OLD", "programs"})
            root.folder(folder);
        root.file("ACCOUNTS/notes", "not a folder");
    }

    // Writes run.kvs anew in the drive's root, outside ACCOUNTS, so the script itself is no entry
    // of the folder the shell lists.
    int run(std::string_view script) {
        root.file("run.kvs", script);
        return runWith(root / "run.kvs");
    }
    // Takes a path and not a text, so that a test can name a script that does not exist. A shell
    // that did not exit by itself gives -1, which matches none of the expected codes.
    int runWith(const std::filesystem::path& script) {
        last = support::runProcess(KV_SHELL_BINARY, root / "ACCOUNTS",
                                   {{"KV_DRIVES", "D=" + root.path().string()},
                                    {"KV_PATH", (root / "programs").string()},
                                    {"KV_DIALOG_SCRIPT", script.string()},
                                    {"KV_DIALOG_TRANSCRIPT", (root / "transcript.txt").string()}});
        return last.exited ? last.exitCode : -1;
    }
    std::string transcript() const { return support::readFile(root / "transcript.txt"); }
    std::string errors() const { return last.errors; }

    // Holds the latest run alone; errors() speaks of that one.
    support::ProcessRun last;

    support::TemporaryFolder root;
};

TEST_F(ScriptEndToEnd, DataPathRequestShowsTheDataPath) {
    EXPECT_EQ(run("raise data-path\nraise exit\n"), 0) << errors();
    const std::string text = transcript();
    // A step shows the state its request finds: the path asked for in step 1 is still empty there
    // and appears in step 2.
    EXPECT_NE(text.find("step 1: raise data-path (line 1)\n  data path: \n"), std::string::npos) << text;
    EXPECT_NE(text.find("step 2: raise exit (line 2)\n  data path: D:\\ACCOUNTS\n"), std::string::npos)
        << text;
}

TEST_F(ScriptEndToEnd, FolderListShowsTheDataFolders) {
    if (support::underWine()) GTEST_SKIP() << support::kWineMatchesDotsWithStarDot;
    EXPECT_EQ(run("raise folder-list\n"
                  "expect folder-count 2\n"
                  "select books2025\n"
                  "expect list-index 2\n"
                  "raise exit\n"),
              0)
        << errors() << transcript();
    EXPECT_NE(transcript().find("step 2: raise exit (line 5)\n  data path: \n"
                                "  folders: 2\n    1: BOOKS2024\n    2: BOOKS2025\n  list index: 0002\n"),
              std::string::npos)
        << transcript();
}

TEST_F(ScriptEndToEnd, MalformedScriptEndsWithTheDialogError) {
    EXPECT_EQ(run("raise data-path\nraise fly\n"), 3);
    const std::string where = (root / "run.kvs").string() + ":2: unknown request 'fly'";
    EXPECT_NE(errors().find("kvshell: dialog script " + where), std::string::npos) << errors();
    EXPECT_EQ(transcript().substr(0, transcript().find('\n')), "step 1: dialog error 3: " + where);
}

TEST_F(ScriptEndToEnd, MissingScriptEndsWithTheDialogError) {
    // A script that cannot be read ends with 2, a malformed one with 3.
    EXPECT_EQ(runWith(root / "missing.kvs"), 2);
    EXPECT_NE(errors().find("missing.kvs: cannot be read"), std::string::npos) << errors();
}

}  // namespace
}  // namespace kv

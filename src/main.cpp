// The kvshell program: runs the shell, or, with an option, tells an
// administrator about it (--help, --version, --check).

#include <cstdio>
#include <cstdlib>
#include <span>

#include "assembly/check_report.hpp"
#include "assembly/options.hpp"
#include "assembly/real_process.hpp"
#include "assembly/session_endings.hpp"
#include "assembly/start_check.hpp"
#include "assembly/startup_notices.hpp"
#include "builtins/dialog/interactive_dialog.hpp"
#include "host/runtime/trace_file.hpp"
#include "host/variables/kv_variables.hpp"
#include "host/system/terminal_text.hpp"
#include "record/working_record.hpp"
#include "shell/loop/entry.hpp"

#ifndef KV_BUILD_COMMIT
#define KV_BUILD_COMMIT "unknown"
#endif

namespace {

int runShell() {
    // The window shows while this thread makes the process and loads the start libraries.
    kv::showInteractiveDialogAhead(kv::KvVariables::fromEnvironment({}));
    kv::RealProcess process;
    kv::WorkingRecord record;
    // What the start-up says waits for the dialog's first turn, where the
    // clerk looks; standard error only when no dialog of ours shows it.
    kv::holdNoticesForTheDialog(process.programs, process.notices);
    kv::armSessionEndings(process);
    if (process.variables.traceFile)
        if (const auto problem = kv::traceFileProblem(*process.variables.traceFile))
            process.shellConsole.note("KV_TRACE: " + *problem + "; no trace is kept");
    const int exitCode = kv::runShell(process.host, record);
    process.notices.withoutDialog();
    // Ends here, with every library still loaded: the system unmaps them all
    // at once, where a dlclose of each would unmap them one by one; their
    // finalizers run at exit all the same.
    std::exit(exitCode);
}

int checkStart(bool json) {
    kv::RealProcess process;
    const kv::CheckReport report = kv::checkStart(process);
    // The JSON for scripts is UTF-8; the text for a person is in the terminal's characters.
    const std::string text = json ? kv::reportJson(report) : kv::inTerminalText(kv::reportText(report));
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
    // As after a run: the libraries the check loaded are unmapped by the system.
    std::exit(report.clean() ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace

int main(int argc, char** argv) {
    const kv::Options options =
        kv::parseOptions(std::span<const char* const>(argv + 1, argc > 0 ? argc - 1 : 0));
    if (!options.error.empty()) {
        std::fprintf(stderr, "kvshell: %s\n\n%s", options.error.c_str(), kv::usageText().c_str());
        return kv::kExitUsage;
    }
    switch (options.action) {
        case kv::Options::Action::Help:
            std::fputs(kv::usageText().c_str(), stdout);
            return EXIT_SUCCESS;
        case kv::Options::Action::Version:
            std::fputs(kv::versionText(KV_BUILD_COMMIT).c_str(), stdout);
            return EXIT_SUCCESS;
        case kv::Options::Action::Check:
            return checkStart(options.json);
        case kv::Options::Action::Run:
            break;
    }
    return runShell();
}

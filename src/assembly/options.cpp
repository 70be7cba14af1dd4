/*
 * Parses the command line into an options value and builds the help and version texts. Parsing
 * carries out no action and reports a problem through the error field, so a caller has to look at
 * that field before acting on the rest. The help text joins fixed lines with one wrapped entry per
 * environment variable, worded for the platform it was built for.
 */
#include "assembly/options.hpp"

#include <algorithm>

#include "shell/context/release.hpp"
#include "host/system/platform.hpp"

namespace kv {

namespace {

struct OptionName {
    std::string_view name;
    Options::Action action;
};

// Several names may share an action. Conflicts are judged by action and not by name, so --help
// together with -h is accepted.
constexpr OptionName kActions[] = {
    {"--help", Options::Action::Help},
    {"-h", Options::Action::Help},
    {"--version", Options::Action::Version},
    {"--check", Options::Action::Check},
};

constexpr std::string_view kJson = "--json";

/// "/?", where the system's programs take it for their help.
bool isSystemHelpOption(std::string_view text) { return platform::kSlashQuestionAsksForHelp && text == "/?"; }

struct Variable {
    std::string_view name;
    std::string_view meaning;
    /// Its meaning where Windows paths are the system's own, when that differs.
    std::string_view nativePathsMeaning = {};

    // The native wording needs both the platform and a text of its own; KV_PATH has none and shows
    // the common meaning everywhere.
    std::string_view shownMeaning() const {
        return platform::kWindowsPathsAreNative && !nativePathsMeaning.empty() ? nativePathsMeaning : meaning;
    }
};

constexpr Variable kVariables[] = {
    {"KV_PATH", "folders searched for programs and libraries, separated as in PATH (':', on Windows ';')"},
    {"KV_DRIVES",
     "drive letters to host folders, D=/srv/accounts;E=/home/pay (Z=/ as well unless Z is mapped)",
     "drive letters to other folders, D=C:\\PAY\\DATA;E=\\\\SERVER\\PAY (default: the system's own drives)"},
    {"KV_UNC_ROOT", "host folder holding SERVER/SHARE/... for \\\\SERVER\\SHARE\\...",
     "folder holding SERVER\\SHARE\\... for \\\\SERVER\\SHARE\\... (default: the system's own network "
     "paths)"},
    {"KV_INI_DIR", "folder of the settings file (default: the current directory)"},
    {"KV_DIALOG_SCRIPT", "a script for the scripted dialog instead of the interactive one"},
    {"KV_DIALOG_TRANSCRIPT", "file that receives what the dialog shows"},
    {"KV_HELP_VIEWER", "the program that shows the help pages"},
    {"KV_TRACE", "file that receives one line per call, load and unload"},
    {"KV_CACHE_DIR",
     "folder of the lookup cache (default: $XDG_CACHE_HOME/kvshell, else ~/.cache/kvshell; "
     "on Windows %LOCALAPPDATA%\\kvshell)"},
};

// The longest name, KV_DIALOG_TRANSCRIPT, ends at 2 + 20 = 22, which leaves two blanks before the
// meaning. A longer name may need a wider column.
constexpr std::size_t kNameColumn = 24;
constexpr std::size_t kLineWidth = 80;

/// A variable's line: its name, then its meaning in words that wrap within
/// the line width, continued under the meaning's first column.
std::string variableLines(const Variable& variable) {
    std::string text = "  " + std::string(variable.name);
    // Capping the size at 23 keeps the unsigned subtraction from wrapping and leaves at least one
    // blank. "  KV_PATH" has 9 characters and gets 15 blanks.
    text.append(kNameColumn - std::min(text.size(), kNameColumn - 1), ' ');
    std::size_t column = kNameColumn;
    std::string_view rest = variable.shownMeaning();
    bool first = true;
    while (!rest.empty()) {
        const std::size_t end = rest.find(' ');
        const std::string_view word = rest.substr(0, end);
        // After the last word the rest must be emptied by hand: npos + 1 wraps to 0, and the loop
        // would take the same word for ever.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // The 1 is the blank before the word. At column 70 a word of 9 characters ends exactly at
        // 80 and stays, while one of 10 moves to the next line. The first word on a line is never
        // moved, so an overlong word gets a line to itself instead of an endless run of breaks.
        if (!first && column + 1 + word.size() > kLineWidth) {
            text += "\n" + std::string(kNameColumn, ' ');
            column = kNameColumn;
            first = true;
        }
        if (!first) {
            text += ' ';
            ++column;
        }
        text += word;
        column += word.size();
        first = false;
    }
    return text + "\n";
}

}  // namespace

Options parseOptions(std::span<const char* const> arguments) {
    Options options;
    // Tells an action that was given from the default Run; without it the first action option
    // would already count as a conflict.
    bool actionGiven = false;
    for (const char* argument : arguments) {
        // A string_view must not be built from a null pointer, so null is read as an empty
        // argument.
        const std::string_view text = argument != nullptr ? argument : "";
        // Taken before the actions and only remembered, so that --json may stand on either side of
        // --check.
        if (text == kJson) {
            options.json = true;
            continue;
        }
        bool known = false;
        for (const OptionName& option : kActions) {
            // The loop goes on after a match, so where "/?" asks for help it matches both help
            // rows. The second match repeats the same action and is no conflict.
            if (option.name != text && !(option.action == Options::Action::Help && isSystemHelpOption(text)))
                continue;
            known = true;
            // A repeated action passes, as in "--check --check". With "--help --check" parsing
            // stops here, and the action stays Help beside the error.
            if (actionGiven && options.action != option.action) {
                options.error = "only one of --help, --version and --check at a time";
                return options;
            }
            options.action = option.action;
            actionGiven = true;
        }
        if (!known) {
            options.error = "unknown option '" + std::string(text) + "'";
            return options;
        }
    }
    // This can be judged only after the last argument. A lone --json leaves the action at Run and
    // is refused here too.
    if (options.json && options.action != Options::Action::Check) options.error = "--json goes with --check";
    return options;
}

std::string usageText() {
    std::string text =
        "Usage: kvshell [--check [--json] | --help | --version]\n"
        "\n"
        "Without options kvshell runs the start-up shell of the payroll suite.\n"
        "  --check     report what a start would find (KV_PATH folders, programs,\n"
        "              settings file, drives, dialog, help) and exit 0 when the\n"
        "              suite would start cleanly, 1 otherwise; --json as JSON\n"
        "  --help      show this text\n"
        "  --version   show the version and the build\n"
        "\n"
        "Environment:\n";
    for (const Variable& variable : kVariables) text += variableLines(variable);
    return text;
}

std::string versionText(std::string_view buildCommit) {
    return "kvshell " + std::string(kVersionText) + ", " + std::string(kVersionDateText) + ", " +
           std::string(kReleaseText) + "\nbuilt from commit " + std::string(buildCommit) + "\n";
}

}  // namespace kv

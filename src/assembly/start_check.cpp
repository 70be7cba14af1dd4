#include "assembly/start_check.hpp"

#include "host/system/file_steps.hpp"
#include "host/system/system_text.hpp"
#include "host/system/platform.hpp"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "record/suite_names.hpp"
#include "shell/context/program_folder.hpp"
#include "shell/context/shell.hpp"
#include "builtins/dialog/interactive_dialog.hpp"
#include "builtins/help/help_entry.hpp"
#include "host/system/help_viewer_program.hpp"
#include "host/lookup/lookup_cache.hpp"
#include "host/runtime/trace_file.hpp"
#include "record/field.hpp"
#include "record/field_writer.hpp"
#include "record/working_record.hpp"
#include "shell/context/settings_file_text.hpp"
#include "shell/loop/startup.hpp"

namespace kv {

namespace fs = std::filesystem;

namespace {

using State = CheckItem::State;

std::string noticeLabel(const Notice& notice) {
    switch (notice.kind) {
        case Notice::Kind::Error:
            return "error " + notice.code;
        case Notice::Kind::Message:
            return "message";
        case Notice::Kind::Note:
            return "note";
    }
    return "note";
}

// The error code form keeps an unreadable path from throwing; such a path counts as no folder.
bool isFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// Returns what is wrong with the folder, or an empty text when it can be listed. The tests go from
// coarse to fine, so the first one that fails gives the most exact reason. A path whose state
// cannot be determined also reads as missing.
std::string folderState(const fs::path& folder) {
    std::error_code error;
    if (!fs::exists(folder, error)) return "missing";
    if (!fs::is_directory(folder, error)) return "not a folder";
    fs::directory_iterator entries(folder, error);  // opens it and reads its first entry
    // A folder can exist and still refuse to be listed, which shows only when it is opened.
    if (error) return "cannot be read";
    return {};
}

CheckSection kvPathFolders(const KvVariables& variables) {
    CheckSection section{"KV_PATH folders", {}};
    if (variables.kvPathFolders.empty())
        section.items.push_back({"KV_PATH", State::Fault, "names no folder"});
    for (const fs::path& folder : variables.kvPathFolders) {
        const std::string problem = folderState(folder);
        std::error_code error;
        const fs::path shown = fs::absolute(folder, error);
        section.items.push_back({(error ? folder : shown).string(),
                                 problem.empty() ? State::Ok : State::Fault,
                                 problem.empty() ? "readable" : problem});
    }
    return section;
}

// Only an optional name may be absent without spoiling the start; other needs make it a fault.
State stateOfMissing(suite::SuiteName::Need need) {
    return need == suite::SuiteName::Need::Optional ? State::Note : State::Fault;
}

CheckSection programs(RealProcess& process) {
    CheckSection section{"Programs and libraries", {}};
    for (const suite::SuiteName& name : suite::kSuiteNames) {
        const ProgramRuntime::Description found = process.programs.describe(name.name);
        std::string detail = found.where;
        if (found.found && !found.builtin && process.programs.isBuiltinName(name.name))
            detail = "the site's own, in place of the built-in: " + detail;
        if (!found.found && name.need == suite::SuiteName::Need::Optional)
            detail = "not installed (optional)";
        section.items.push_back({std::string(name.name), found.found ? State::Ok : stateOfMissing(name.need),
                                 std::string(name.role) + ": " + detail});
    }
    return section;
}

CheckSection letterCase(RealProcess& process) {
    CheckSection section{"Names that differ only in letter case", {}};
    for (const fs::path& folder : process.variables.kvPathFolders)
        for (const suite::SuiteName& name : suite::kSuiteNames)
            for (const std::string& file : ProgramRuntime::fileNamesFor(name.name)) {
                const std::vector<std::string> spellings = process.folders.spellings(folder, file);
                if (spellings.size() < 2) continue;
                std::string files;
                for (const std::string& each : spellings) files += (files.empty() ? "" : ", ") + each;
                section.items.push_back({std::string(name.name), State::Fault,
                                         "several files in " + folder.string() + ": " + files});
            }
    if (section.items.empty())
        section.items.push_back({"KV_PATH folders", State::Ok, "no name is ambiguous"});
    return section;
}

// The result starts with a blank so that callers can append it directly: with Z=/ the path Z:\data
// is followed by " (/data)".
std::string hostText(const PathMapper& paths, std::string_view windowsPath) {
    const std::optional<fs::path> host = paths.toHost(windowsPath);
    return host ? " (" + host->string() + ")" : " (on no mapped drive)";
}

/// Whether a clerk's data path change may replace the settings file: not
/// when its mode or read-only attribute forbids it (an administrator's lock).
bool mayChangeSettings(const PathMapper& paths, std::string_view file) {
    const std::optional<fs::path> host = paths.toHost(file);
    SystemFileSteps steps;
    return !host || steps.mayChange(shownPathText(*host));
}

/// Runs the shell's own start-up steps on a fresh record: the settings file
/// found, its Payroll-Path, and the data path that follows.
CheckSection settingsFile(RealProcess& process, const std::vector<Notice>& notices) {
    CheckSection section{"Settings", {}};
    WorkingRecord record;
    Shell shell{record, process.host};
    const std::size_t before = notices.size();
    startUp(shell);
    const std::string missing = missingSettingsMessage(record);
    for (std::size_t i = before; i < notices.size(); ++i) {
        // The check has room for the whole message that the panel cut.
        const bool cut = notices[i].text.size() < missing.size() && missing.starts_with(notices[i].text);
        section.items.push_back({noticeLabel(notices[i]), State::Fault, cut ? missing : notices[i].text});
    }
    const std::string file = settingsFileText(record);
    const bool read = record.settingsFile.status.bytes[0] != '0';
    section.items.push_back({"settings file", read ? State::Ok : State::Fault,
                             file + hostText(process.paths, file) + (read ? "" : ": not read")});
    if (read && !mayChangeSettings(process.paths, file))
        section.items.push_back({"settings file", State::Note,
                                 file + " is read-only: the data path cannot be changed from the dialog"});
    if (read)
        section.items.push_back(
            {"Payroll-Path", State::Ok, std::string(withoutTrailingBlanks(record.settingsRequest.value()))});
    const std::string dataPath = programFolderText(record);
    const std::optional<fs::path> host = process.paths.toHost(dataPath);
    const bool exists = host && isFolder(*host);
    section.items.push_back(
        {"data path", exists ? State::Ok : State::Fault,
         dataPath + hostText(process.paths, dataPath) + (exists ? "" : ": no such folder")});
    return section;
}

CheckSection drives(const PathMapper& paths) {
    CheckSection section{"Drives (KV_DRIVES, KV_UNC_ROOT)", {}};
    if (paths.systemDrives())
        section.items.push_back(
            {"drives", State::Ok, "KV_DRIVES is not set: the system's own drive letters"});
    else
        for (const auto& [letter, folder] : paths.drives())
            section.items.push_back({std::string(1, letter) + ":",
                                     isFolder(folder) ? State::Ok : State::Fault,
                                     folder.string() + (isFolder(folder) ? "" : ": no such folder")});
    if (const auto& root = paths.uncRoot())
        section.items.push_back(
            {"\\\\SERVER\\SHARE", isFolder(*root) ? State::Ok : State::Fault,
             root->string() + "/SERVER/SHARE" + (isFolder(*root) ? "" : ": no such folder")});
    else if (platform::kWindowsPathsAreNative)
        section.items.push_back(
            {"\\\\SERVER\\SHARE", State::Ok, "KV_UNC_ROOT is not set: the system's own network paths"});
    else
        section.items.push_back(
            {"\\\\SERVER\\SHARE", State::Note, "KV_UNC_ROOT is not set: network paths do not exist"});
    return section;
}

/// A cache that keeps nothing leaves the shell sound but slower: a note.
CheckSection lookupCache(const KvVariables& variables) {
    CheckSection section{"Lookup cache (KV_CACHE_DIR)", {}};
    const std::string slower = " (every start reads its KV_PATH folders whole)";
    if (!variables.cacheDirectory) {
        section.items.push_back({"lookup cache", State::Note,
                                 "none: KV_CACHE_DIR, XDG_CACHE_HOME and HOME name no folder" + slower});
        return section;
    }
    const std::string folder = variables.cacheDirectory->string();
    const std::string problem = LookupCache(variables.cacheDirectory).problem();
    section.items.push_back({"lookup cache", problem.empty() ? State::Ok : State::Note,
                             problem.empty() ? folder : folder + ": " + problem + slower});
    return section;
}

CheckSection dialog(RealProcess& process) {
    CheckSection section{"Dialog", {}};
    const ProgramRuntime::Description dsgrun = process.programs.describe(suite::kDialog);
    if (dsgrun.found && !dsgrun.builtin) {
        section.items.push_back({"dialog", State::Ok, "the site's own: " + dsgrun.where});
    } else if (const auto& script = process.variables.dialogScript) {
        const bool readable = std::ifstream(*script).is_open();
        section.items.push_back({"scripted dialog", readable ? State::Ok : State::Fault,
                                 script->string() + (readable ? "" : ": cannot be read")});
    } else if (const InteractiveDialogState shown = interactiveDialogState(); shown.usable) {
        section.items.push_back(
            {shown.name, shown.bigEnough ? State::Ok : State::Note,
             shown.screen +
                 (shown.bigEnough ? "" : ": smaller than the " + shown.roomNeeded + " the dialog needs")});
    } else if (shown.noScreenHere) {
        // Run from a script or into a file: the clerks' terminals are elsewhere.
        section.items.push_back({shown.name, State::Note,
                                 "not checked here (no terminal): the clerks' terminals need a TERM that "
                                 "terminfo knows and " +
                                     shown.roomNeeded + " at least; here " + shown.screen +
                                     shown.descriptionLacks});
    } else {
        section.items.push_back(
            {shown.name, State::Fault,
             noInteractiveDialogReason() + " (" + shown.screen + "); or set KV_DIALOG_SCRIPT"});
    }
    return section;
}

/// A trace asked for and not kept would leave the support person without it.
CheckSection trace(const KvVariables& variables) {
    CheckSection section{"Trace (KV_TRACE)", {}};
    if (!variables.traceFile) {
        section.items.push_back({"trace file", State::Ok, "none asked for"});
        return section;
    }
    const std::optional<std::string> problem = traceFileProblem(*variables.traceFile);
    section.items.push_back({"trace file", problem ? State::Fault : State::Ok,
                             problem ? *problem + ": no trace is kept" : variables.traceFile->string()});
    return section;
}

/// What keeps the help file from being read, as the line's end; empty when
/// nothing does. A folder of that name exists, and still opens no page.
std::string_view helpFileProblem(const std::optional<fs::path>& host) {
    std::error_code error;
    if (!host || !fs::exists(*host, error)) return ": missing";
    if (fs::is_directory(*host, error)) return ": a folder, not a help file";
    return "";
}

CheckSection help(RealProcess& process) {
    CheckSection section{"Help", {}};
    const std::optional<std::string> viewer = helpViewerProgram(process.variables.helpViewer);
    const std::optional<std::string> problem = viewer ? helpViewerProblem(*viewer) : std::nullopt;
    if (terminalDialogShowsHelp(process.variables.helpViewer))
        section.items.push_back({"help viewer", State::Ok, "the terminal dialog's own help view"});
    else if (problem)
        section.items.push_back({"help viewer", State::Fault, *problem + " (F1 shows no pages)"});
    else
        section.items.push_back({"help viewer", viewer ? State::Ok : State::Note,
                                 viewer ? *viewer : "none: set KV_HELP_VIEWER (F1 shows no pages)"});
    if (const std::optional<std::string> current = process.files.currentDirectory()) {
        const std::string file = helpFileAsWritten(*current);
        const std::optional<fs::path> host = process.paths.toHost(file);
        const std::string_view problem = helpFileProblem(host);
        section.items.push_back({"help file", problem.empty() ? State::Ok : State::Note,
                                 file + hostText(process.paths, file) + std::string(problem)});
    }
    return section;
}

}  // namespace

// Notes do not count against the start, and a report without items is clean.
bool CheckReport::clean() const {
    for (const CheckSection& section : sections)
        for (const CheckItem& item : section.items)
            if (item.state == State::Fault) return false;
    return true;
}

CheckReport checkStart(RealProcess& process) {
    std::vector<Notice> notices;
    process.notices.setDisplay([&notices](const Notice& notice) { notices.push_back(notice); });
    CheckReport report;
    report.sections.push_back(kvPathFolders(process.variables));
    report.sections.push_back(programs(process));
    report.sections.push_back(letterCase(process));
    report.sections.push_back(settingsFile(process, notices));
    report.sections.push_back(drives(process.paths));
    report.sections.push_back(lookupCache(process.variables));
    report.sections.push_back(dialog(process));
    report.sections.push_back(help(process));
    report.sections.push_back(trace(process.variables));
    process.notices.setDisplay({});
    return report;
}

}  // namespace kv

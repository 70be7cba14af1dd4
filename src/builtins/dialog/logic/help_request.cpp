#include "builtins/dialog/logic/help_request.hpp"

#include <filesystem>
#include <system_error>

#include "builtins/help/help_entry.hpp"
#include "host/system/help_viewer_program.hpp"
#include "record/help_block.hpp"
#include "record/suite_names.hpp"

namespace kv::dialog {

namespace {

/// The help file DSONLINE would name, when it does not exist on this host.
std::optional<std::string> missingHelpFile(BuiltinContext& context) {
    const std::optional<std::string> current = context.host.files.currentDirectory();
    if (!current) return std::nullopt;  // DSONLINE then names none either
    const std::optional<std::filesystem::path> host = context.paths.toHost(helpFileFor(*current));
    std::error_code error;
    if (host && std::filesystem::exists(*host, error)) return std::nullopt;
    return helpFileAsWritten(*current);  // as a person writes it
}

}  // namespace

std::optional<std::string> helpUnavailable(BuiltinContext& context) {
    const std::optional<std::string> viewer = helpViewerProgram(context.variables.helpViewer);
    if (!viewer) return "No help viewer: set KV_HELP_VIEWER; see docs/help-viewer.md";
    if (const auto problem = helpViewerProblem(*viewer))
        return "The help viewer could not be started: " + *problem;
    if (const auto missing = missingHelpFile(context)) return "No help file: " + *missing + " is missing";
    return std::nullopt;
}

std::optional<std::string> helpViewerFailure(BuiltinContext& context) {
    // Only the help viewer runs beside the dialog: a failure is its.
    const std::optional<int> failed = context.host.processes.lastFailure();
    if (!failed) return std::nullopt;
    return "The help viewer failed (exit status " + std::to_string(*failed) + ")";
}

void requestHelp(BuiltinContext& context, std::string_view topic) {
    HelpRequestBlock help;
    fillBlock(help, ' ');
    help.topic.set(topic);
    void* blocks[] = {&help};
    context.host.programs.call(suite::kHelp, blocks);
}

}  // namespace kv::dialog

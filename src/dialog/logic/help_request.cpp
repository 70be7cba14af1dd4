/*
 * Tells whether help can be shown, and asks for a page through DSONLINE. requestHelp makes no
 * check of its own, so a caller that wants a reason to show must ask helpUnavailable first.
 */
#include "dialog/logic/help_request.hpp"

#include <filesystem>
#include <system_error>

#include "help/help_entry.hpp"
#include "host/help_viewer.hpp"
#include "record/help_block.hpp"

namespace kv::dialog {

namespace {

/// The help file DSONLINE would name, when it does not exist on this host.
std::optional<std::string> missingHelpFile(BuiltinContext& context) {
    const std::optional<std::string> current = context.host.files.currentDirectory();
    if (!current) return std::nullopt;  // DSONLINE then names none either
    const std::string file = helpFileFor(*current);
    const std::optional<std::filesystem::path> host = context.paths.toHost(file);
    std::error_code error;
    // With an error code, exists() returns false instead of throwing, so a file that cannot be
    // examined counts as missing, as does a path with no host equivalent.
    if (host && std::filesystem::exists(*host, error)) return std::nullopt;
    return file;
}

}  // namespace

std::optional<std::string> helpUnavailable(BuiltinContext& context) {
    if (!helpViewerProgram(context.settings.helpViewer))
        return "No help viewer: set KV_HELP_VIEWER; see docs/help-viewer.md";
    if (const auto missing = missingHelpFile(context)) return "No help file: " + *missing + " is missing";
    return std::nullopt;
}

void requestHelp(BuiltinContext& context, std::string_view topic) {
    HelpRequestBlock help;
    // Blanks go in before the topic, so bytes that set() leaves alone are not indeterminate.
    fillBlock(help, ' ');
    help.topic.set(topic);
    void* blocks[] = {&help};
    context.host.programs.call("DSONLINE", blocks);
}

}  // namespace kv::dialog

/*
 * Turns a fixed table of names and factory functions into a list of built-in programs, each
 * pairing a name with a callable. No program is made while the list is built; a factory runs when
 * its callable is invoked.
 */
#include "assembly/builtins.hpp"

#include "builtins/dialog/dialog_runtime.hpp"
#include "builtins/help/help_entry.hpp"
#include "builtins/services/environment_check.hpp"
#include "builtins/services/error_report.hpp"
#include "builtins/services/message_panel.hpp"
#include "builtins/services/settings_file/settings_locator.hpp"
#include "builtins/services/settings_file/settings_reader.hpp"
#include "builtins/services/settings_file/settings_writer.hpp"
#include "record/suite_names.hpp"

namespace kv {

std::vector<BuiltinProgram> builtinPrograms(BuiltinContext& context) {
    using Make = std::unique_ptr<Program> (*)(BuiltinContext&);
    struct Entry {
        std::string_view name;
        Make make;
    };
    static constexpr Entry kTable[] = {
        {suite::kDialog, makeDialogRuntime},
        {suite::kErrorReport, makeErrorReport},
        {suite::kMessagePanel, makeMessagePanel},
        {suite::kSettingsLocator, makeSettingsLocator},
        {suite::kSettingsReader, makeSettingsReader},
        {suite::kSettingsWriter, makeSettingsWriter},
        {suite::kEnvironmentCheck, makeEnvironmentCheck},
        {suite::kHelp, makeHelpEntry},
    };
    std::vector<BuiltinProgram> programs;
    // The callable holds a copy of the factory pointer but only a reference to the context, so the
    // context must outlive the returned list and any copies of it.
    for (const Entry& entry : kTable)
        programs.push_back({entry.name, [&context, make = entry.make] { return make(context); }});
    return programs;
}

}  // namespace kv

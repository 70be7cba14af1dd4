#pragma once
// The scripted dialog: plays a script of dialog returns, for automation.
// KV_DIALOG_SCRIPT names the script; KV_DIALOG_TRANSCRIPT, if set, a file
// that receives what the dialog shows after each return.

#include <filesystem>
#include <memory>

#include "host/runtime/program.hpp"
#include "builtins/services/builtin_context.hpp"

namespace kv {

/// Dialog error codes of the scripted dialog (also its return values).
enum ScriptDialogError : int {
    kScriptUnreadable = 2,      ///< the script file cannot be read
    kScriptMalformed = 3,       ///< a line of the script is malformed
    kScriptCheckFailed = 4,     ///< an expect or select line did not hold
    kTranscriptUnwritable = 5,  ///< the transcript file cannot be written
    kDialogCalledWrongly = 6,   ///< called with fewer than two blocks
};

std::unique_ptr<Program> makeScriptedDialog(BuiltinContext& context, const std::filesystem::path& script);

}  // namespace kv

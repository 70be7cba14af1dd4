#pragma once
// F1 in the main dialog: the page of the focused part through the help
// module DSONLINE, or the reason on the status line why no page can show.
// (The terminal dialog may show the page in its own help view instead:
// tui/help_view.hpp.)

#include <optional>
#include <string>
#include <string_view>

#include "builtins/services/builtin_context.hpp"

namespace kv::dialog {

/// Why no help page can be shown here (no viewer, no help file), for the
/// status line; nothing when DSONLINE may be called.
std::optional<std::string> helpUnavailable(BuiltinContext& context);

/// "The help viewer failed (exit status N)" once a viewer started beside the
/// dialog has ended with a failure; nothing otherwise.
std::optional<std::string> helpViewerFailure(BuiltinContext& context);

/// Calls DSONLINE with a help request block for `topic`.
void requestHelp(BuiltinContext& context, std::string_view topic);

}  // namespace kv::dialog

#pragma once
// The built-in help view of the terminal dialog: pages of the help file
// shown in a scrolling box over the dialog (curses), read by HelpBrowser.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "builtins/dialog/terminal/key_map.hpp"
#include "builtins/services/builtin_context.hpp"

namespace kv::dialog {

/// Shows `page` ("/html/start.htm") of the help file until Esc. file: the
/// file on this host; name: how notes name it. Returns the note for the
/// dialog's status line when the page cannot be shown at all.
/// redrawBehind repaints the dialog under the box.
std::optional<std::string> runHelpView(const std::filesystem::path& file, std::string_view name,
                                       const std::string& page, const std::function<void()>& redrawBehind,
                                       const ExtendedKeys& keys);

/// Shows the page of a help topic ("datapath.htm") in the built-in view: the
/// help file and page that DSONLINE names for the current directory. The
/// note for the status line when it cannot be shown.
std::optional<std::string> runHelpTopicView(const BuiltinContext& context, std::string_view topic,
                                            const std::function<void()>& redrawBehind,
                                            const ExtendedKeys& keys);

}  // namespace kv::dialog

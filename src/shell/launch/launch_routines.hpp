#pragma once
// The two ways the program named in the program-name field is launched with
// the launch block: the generic launch and the menu launch.

#include <string_view>

#include "shell/context/shell.hpp"

namespace kv {

/// Whether a menu launch unloads its program after a successful call.
enum class AfterMenuLaunch { Unload, KeepLoaded };

/// Calls the named program with the launch block and unloads it after success
/// and failure alike. Not found: error 030 with the not-found text holding the
/// first nine characters of the name, go-back flag "1". A blank name launches nothing.
void genericLaunch(Shell& shell);

/// The same call for the menu requests. Not found: the menu failure report;
/// the name is then blank, so nothing is unloaded.
void menuLaunch(Shell& shell, AfterMenuLaunch after);

/// The menu failure report: return code 0, error 852 (text unchanged),
/// program-name field blanked; the go-back flag "1" when asked. `missing`:
/// the program that could not be found, named in the failure's detail with
/// the folders searched (empty when none is missing).
void reportMenuFailure(Shell& shell, bool setGoBack, std::string_view missing = {});

/// Sets the program-name field and runs the generic launch.
void launchByName(Shell& shell, std::string_view name);

}  // namespace kv

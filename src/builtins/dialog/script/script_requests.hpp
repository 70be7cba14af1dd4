#pragma once
// The requests a dialog script may raise, by name, and their flags.

#include <string_view>

#include "record/data_block.hpp"

namespace kv {

using ScriptRequest = RequestFlag;

/// The request of that name, or nothing.
const ScriptRequest* findScriptRequest(std::string_view name);

/// The exit request: raised when the script has no more requests.
const ScriptRequest& exitScriptRequest();

}  // namespace kv

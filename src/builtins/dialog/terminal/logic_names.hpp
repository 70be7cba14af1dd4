#pragma once
// The terminal dialog is one front end of the shared dialog logic: it uses
// that logic's names (requests, parts, outcomes) as its own.

#include "builtins/dialog/logic/outcome.hpp"
#include "builtins/dialog/logic/widgets.hpp"

namespace kv::dialog {
using namespace kv::dialog;
}  // namespace kv::dialog

#pragma once
// The terminal dialog is one front end of the shared dialog logic: it uses
// that logic's names (requests, parts, outcomes) as its own.

#include "dialog/logic/outcome.hpp"
#include "dialog/logic/widgets.hpp"

namespace kv::tui {
using namespace kv::dialog;
}  // namespace kv::tui

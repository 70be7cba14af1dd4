#pragma once
// The Windows front end of the main dialog: a native window (user32 and
// common controls) that the shared dialog logic drives.

#include <memory>

#include "builtins/dialog/logic/front_end.hpp"
#include "builtins/services/builtin_context.hpp"

namespace kv::dialog {

std::unique_ptr<FrontEnd> makeWindowFrontEnd(BuiltinContext& context);

}  // namespace kv::dialog

#pragma once
// DSONLINE: opens one page of the suite's help in the help viewer.

#include <memory>

#include "host/program.hpp"
#include "modules/builtin_context.hpp"

namespace kv {

std::unique_ptr<Program> makeHelpEntry(BuiltinContext& context);

}  // namespace kv

#pragma once
// envcheck: a 16-bit value that tells the dialog about its terminal.

#include <memory>

#include "host/program.hpp"
#include "modules/builtin_context.hpp"

namespace kv {

std::unique_ptr<Program> makeEnvironmentCheck(BuiltinContext& context);

}  // namespace kv

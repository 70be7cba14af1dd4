#pragma once
// msgpanel: shows an 80-character message.

#include <memory>

#include "host/runtime/program.hpp"
#include "builtins/services/builtin_context.hpp"

namespace kv {

std::unique_ptr<Program> makeMessagePanel(BuiltinContext& context);

}  // namespace kv

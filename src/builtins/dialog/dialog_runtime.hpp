#pragma once
// dsgrun: the built-in dialog run-time (scripted or terminal).

#include <memory>

#include "host/runtime/program.hpp"
#include "builtins/services/builtin_context.hpp"

namespace kv {

std::unique_ptr<Program> makeDialogRuntime(BuiltinContext& context);

}  // namespace kv

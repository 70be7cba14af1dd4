#pragma once
// dsgrun: the built-in dialog run-time (the scripted dialog, or the
// interactive one: the terminal's, or the Windows window).

#include <memory>

#include "host/runtime/program.hpp"
#include "builtins/services/builtin_context.hpp"

namespace kv {

std::unique_ptr<Program> makeDialogRuntime(BuiltinContext& context);

}  // namespace kv

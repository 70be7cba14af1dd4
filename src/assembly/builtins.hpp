#pragma once
// The table of built-in programs, the one place that ties the names the
// shell calls (dsgrun, DSONLINE, errnote, ...) to the built-ins' code: the
// dialog, the help entry and the stand-ins for the suite's service modules,
// found by name after the loaded libraries and KV_PATH, so a site can replace
// any.

#include <vector>

#include "host/runtime/program.hpp"
#include "builtins/services/builtin_context.hpp"

namespace kv {

std::vector<BuiltinProgram> builtinPrograms(BuiltinContext& context);

}  // namespace kv

#pragma once
// errnote: shows an error code and its text, with the shell's detail of the
// failure (the host's failure detail; the block's bytes 81-156 stay blank).

#include <memory>

#include "host/runtime/program.hpp"
#include "builtins/services/builtin_context.hpp"

namespace kv {

std::unique_ptr<Program> makeErrorReport(BuiltinContext& context);

}  // namespace kv

#pragma once
// errnote: shows an error code and its text.

#include <memory>

#include "host/runtime/program.hpp"
#include "modules/builtin_context.hpp"

namespace kv {

std::unique_ptr<Program> makeErrorReport(BuiltinContext& context);

}  // namespace kv

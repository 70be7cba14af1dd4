#pragma once
// readcfg: reads one key's value from the settings file.

#include <memory>

#include "host/runtime/program.hpp"
#include "builtins/services/builtin_context.hpp"

namespace kv {

std::unique_ptr<Program> makeSettingsReader(BuiltinContext& context);

}  // namespace kv

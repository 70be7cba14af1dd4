#pragma once
// readkv2: stores one key's value in the settings file.

#include <memory>

#include "host/program.hpp"
#include "modules/builtin_context.hpp"

namespace kv {

std::unique_ptr<Program> makeSettingsWriter(BuiltinContext& context);

}  // namespace kv

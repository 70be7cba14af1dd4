#pragma once
// inilocat: answers the folder of the settings file.

#include <memory>

#include "host/runtime/program.hpp"
#include "modules/builtin_context.hpp"

namespace kv {

std::unique_ptr<Program> makeSettingsLocator(BuiltinContext& context);

}  // namespace kv

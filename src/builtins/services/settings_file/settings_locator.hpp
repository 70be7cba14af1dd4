#pragma once
// inilocat: answers the folder of the settings file.

#include <memory>
#include <optional>
#include <string>

#include "host/runtime/program.hpp"
#include "builtins/services/builtin_context.hpp"

namespace kv {

std::unique_ptr<Program> makeSettingsLocator(BuiltinContext& context);

/// KV_INI_DIR in Windows form: a host folder through the drive mapping, a
/// Windows folder as given; nothing when unset, unmapped or too long for the
/// locator's field (a cut folder would name another one).
std::optional<std::string> settingsFolder(const BuiltinContext& context);

}  // namespace kv

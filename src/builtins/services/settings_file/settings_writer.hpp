#pragma once
// readkv2: stores one key's value in the settings file.

#include <memory>

#include "host/runtime/program.hpp"
#include "builtins/services/builtin_context.hpp"
#include "host/file_replacement.hpp"

namespace kv {

std::unique_ptr<Program> makeSettingsWriter(BuiltinContext& context);

/// The same with the file steps given, so that a test can make one fail.
std::unique_ptr<Program> makeSettingsWriter(BuiltinContext& context, FileSteps& steps);

}  // namespace kv

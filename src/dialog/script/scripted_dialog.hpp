#pragma once
// The scripted dialog: plays a script of dialog returns, for automation.

#include <filesystem>
#include <memory>

#include "host/program.hpp"
#include "modules/builtin_context.hpp"

namespace kv {

std::unique_ptr<Program> makeScriptedDialog(BuiltinContext& context, const std::filesystem::path& script);

}  // namespace kv

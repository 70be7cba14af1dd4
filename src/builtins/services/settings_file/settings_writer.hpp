#pragma once
// readkv2: stores one key's value in the settings file.

#include <chrono>
#include <memory>

#include "host/runtime/program.hpp"
#include "builtins/services/builtin_context.hpp"
#include "host/file_steps.hpp"

namespace kv {

/// How long a change waits for another clerk's change of the same file to
/// end: each takes milliseconds, so a lock held longer is one that is stuck.
inline constexpr std::chrono::milliseconds kSettingsLockWait{5000};

std::unique_ptr<Program> makeSettingsWriter(BuiltinContext& context);

/// The same with the file steps and the wait given, so that a test can make
/// one step fail, or not wait.
std::unique_ptr<Program> makeSettingsWriter(BuiltinContext& context, FileSteps& steps,
                                            std::chrono::milliseconds lockWait = kSettingsLockWait);

}  // namespace kv

#pragma once
// DSONLINE: opens one page of the suite's help in the help viewer.

#include <memory>
#include <string>
#include <string_view>

#include "host/runtime/program.hpp"
#include "builtins/services/builtin_context.hpp"

namespace kv {

std::unique_ptr<Program> makeHelpEntry(BuiltinContext& context);

/// The help file that DSONLINE names for a current directory: the directory
/// with every "\Source" blanked and its backslashes turned into slashes, up
/// to its first blank, then "/kvalhp.chm" ("D:/APPS/PAY/kvalhp.chm").
std::string helpFileFor(std::string_view currentDirectory);

/// The same file as a person writes its path, for texts: backslashes, and
/// one between the folder and the file ("D:\kvalhp.chm" where DSONLINE names
/// "D://kvalhp.chm").
std::string helpFileAsWritten(std::string_view currentDirectory);

}  // namespace kv

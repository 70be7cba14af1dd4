#pragma once
// Where the running kvshell executable lies, for its bundled programs folder;
// defined in posix/executable_folder.cpp and windows/executable_folder.cpp.

#include <filesystem>

namespace kv {

/// The folder of the running executable; the current folder when it cannot be told.
std::filesystem::path executableFolder();

}  // namespace kv

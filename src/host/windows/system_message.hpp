#pragma once
// The system's own text for a Windows error number.

#include <windows.h>

#include <string>

namespace kv {

/// "The specified module could not be found. (error 126)"
std::string systemMessage(DWORD error);

}  // namespace kv

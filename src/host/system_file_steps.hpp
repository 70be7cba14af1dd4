#pragma once
// The replacement steps of the system the shell runs on.

#ifdef _WIN32
#include "host/windows/windows_file_steps.hpp"
namespace kv {
using SystemFileSteps = WindowsFileSteps;
}
#else
#include "host/posix/posix_file_steps.hpp"
namespace kv {
using SystemFileSteps = PosixFileSteps;
}
#endif

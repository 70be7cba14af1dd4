/*
 * Sets the platform constants to their POSIX values; constinit has them ready before any dynamic
 * initialisation reads them.
 */
#include "host/system/platform.hpp"

namespace kv::platform {

namespace {

/// As the XDG base directories define them.
constexpr UserCacheVariable kCacheVariables[] = {{"XDG_CACHE_HOME", ""}, {"HOME", ".cache"}};

}  // namespace

constinit const std::string_view kProgramExtension = ".so";
constinit const char kListSeparator = ':';
constinit const bool kWindowsPathsAreNative = false;
constinit const std::string_view kProgramFileKind = "shared object";
constinit const bool kSlashQuestionAsksForHelp = false;
// The span only refers to kCacheVariables, whose static storage keeps it valid for the whole run.
constinit const std::span<const UserCacheVariable> kUserCacheVariables = kCacheVariables;

}  // namespace kv::platform

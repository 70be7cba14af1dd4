/*
 * Gives the shared code its Windows values as constants; constinit has them ready before any
 * dynamic initializer in another source file could read them.
 */
#include "host/system/platform.hpp"

namespace kv::platform {

namespace {

constexpr UserCacheVariable kCacheVariables[] = {{"LOCALAPPDATA", ""}};

}  // namespace

constinit const std::string_view kProgramExtension = ".dll";
constinit const char kListSeparator = ';';
constinit const bool kWindowsPathsAreNative = true;
constinit const std::string_view kProgramFileKind = "DLL";
constinit const bool kSlashQuestionAsksForHelp = true;
constinit const std::span<const UserCacheVariable> kUserCacheVariables = kCacheVariables;

}  // namespace kv::platform

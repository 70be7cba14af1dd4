#pragma once
// The few names and signs that differ between the platforms. The host layer
// is the one place that tells them apart; everything above it asks here.

#include <string_view>

namespace kv::platform {

/// A variable that may name the folder of the user's own caches, and the
/// folder below it that holds them.
struct UserCacheVariable {
    const char* name;
    const char* below;
};

#ifdef _WIN32
/// A program NAME is the file NAME.dll; a library named "batch.lbr" is batch.dll.
inline constexpr std::string_view kProgramExtension = ".dll";
/// KV_PATH and PATH separate their folders with this.
inline constexpr char kListSeparator = ';';
/// Drive letters and \\SERVER\SHARE paths are the system's own: without
/// KV_DRIVES or KV_UNC_ROOT they name themselves.
inline constexpr bool kWindowsPathsAreNative = true;
/// What a program's file is called in a report ("shared object " + path).
inline constexpr std::string_view kProgramFileKind = "DLL";
/// "/?" asks a program for its help, as Windows programs take it.
inline constexpr bool kSlashQuestionAsksForHelp = true;
/// The user's caches: the first of these that holds an absolute folder.
inline constexpr UserCacheVariable kUserCacheVariables[] = {{"LOCALAPPDATA", ""}};
#else
inline constexpr std::string_view kProgramExtension = ".so";
inline constexpr char kListSeparator = ':';
inline constexpr bool kWindowsPathsAreNative = false;
inline constexpr std::string_view kProgramFileKind = "shared object";
inline constexpr bool kSlashQuestionAsksForHelp = false;
/// As the XDG base directories define them.
inline constexpr UserCacheVariable kUserCacheVariables[] = {{"XDG_CACHE_HOME", ""}, {"HOME", ".cache"}};
#endif

}  // namespace kv::platform

#pragma once
// The few names and signs that differ between the platforms. The host layer
// is the one place that tells them apart; everything above it asks here.
// Defined in posix/platform.cpp and windows/platform.cpp. Each is a constant
// of the system the build is for, initialized before any code runs
// (constinit), but known only when the program links: code that needs one
// at compile time asks at run time instead.

#include <span>
#include <string_view>

namespace kv::platform {

/// A variable that may name the folder of the user's own caches, and the
/// folder below it that holds them.
struct UserCacheVariable {
    const char* name;
    const char* below;
};

/// A program NAME is the file NAME.so (NAME.dll on Windows): a library
/// named "batch.lbr" is batch.so.
extern const std::string_view kProgramExtension;
/// KV_PATH and PATH separate their folders with this (':', on Windows ';').
extern const char kListSeparator;
/// Drive letters and \\SERVER\SHARE paths are the system's own (Windows):
/// without KV_DRIVES or KV_UNC_ROOT they name themselves.
extern const bool kWindowsPathsAreNative;
/// What a program's file is called in a report ("shared object " + path; "DLL").
extern const std::string_view kProgramFileKind;
/// "/?" asks a program for its help, as Windows programs take it.
extern const bool kSlashQuestionAsksForHelp;
/// The user's caches: the first of these that holds an absolute folder.
extern const std::span<const UserCacheVariable> kUserCacheVariables;

}  // namespace kv::platform

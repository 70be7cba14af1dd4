#pragma once
// What tests on the real host must know of the system they run on: whether
// a folder can hold names that differ only in letter case, whether mode bits
// exist and bind (POSIX mode bits bind an ordinary user, not the superuser;
// Windows has none), whether Windows is Wine, and what differs in the
// programs the tests start. Defined in posix/system_traits.cpp and
// windows/system_traits.cpp: a test asks here rather than tell the systems
// apart itself.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/system/platform.hpp"
#include "support/process_runner.hpp"

namespace kv::support {

/// Whether one folder can hold names that differ only in letter case
/// ("KV2WIN.INI" beside "kv2win.ini"): not on Windows.
bool foldersTellCaseApart();

/// Whether a folder can hold names that no Windows folder can ("BAD\x01DIR").
bool foldersHoldNamesWindowsCannot();

/// Whether a test can make symbolic links (not on Windows, where that takes a privilege).
bool foldersHoldLinks();

/// A program's or library's file here: "signon" is signon.so (signon.dll on Windows).
std::string programFile(std::string_view stem);

/// How the trace names such a file here: "shared object" ("DLL" on Windows).
inline std::string programFileKind() { return std::string(platform::kProgramFileKind); }

/// Whether the tests run under Wine, which is not Windows in every detail
/// (docs/windows.md lists where the tests meet a difference).
bool underWine();

/// Where Wine differs from Windows (docs/windows.md): the data folder scan
/// searches "*.", which on Windows matches names without a dot only.
inline constexpr const char* kWineMatchesDotsWithStarDot =
    "Wine: the pattern \"*.\" matches names with a dot (COMPANY.OLD) too; Windows matches names without one";

/// Whether files have POSIX mode bits here (not on Windows).
bool modeBitsExist();

/// The mode bits a new file gets here: 0666 less the umask.
unsigned newFileMode();

/// Why a mode cannot keep this process out here, or nothing when it can.
std::optional<std::string> whyModesDoNotBind();

/// Runs fn where a mode binds: as it is for an ordinary user, in a child
/// process that gave up the superuser's power when run as the superuser. Its
/// result; nothing where no mode binds at all (Windows).
std::optional<int> asOrdinaryUser(const std::function<int()>& fn);

/// Runs fn in a child process (a fork of this one) and tells whether the
/// child was killed outright (SIGKILL), as fn is expected to make it be;
/// nothing where processes cannot be forked (Windows).
std::optional<bool> killedInAChild(const std::function<void()>& fn);

/// Runs fn in a child process (a fork of this one) whose files cannot grow
/// past `bytes`, as on a disk that is full; its result. Nothing where
/// processes cannot be forked (Windows).
std::optional<int> withFilesCutAt(std::size_t bytes, const std::function<int()>& fn);

/// Whether the interactive dialog is the terminal dialog (not on Windows,
/// where it is the window).
bool hasTerminalDialog();

/// Whether the locale (LC_ALL) chooses the characters that kvshell writes
/// to a terminal or pipe (not on Windows, where the console's code page does).
bool localeChoosesTheCharacters();

/// The sanitizers' run-time that this process has loaded, as a file that a
/// child started without them can preload (LD_PRELOAD); nothing when there
/// is none, or on Windows.
std::optional<std::string> sanitizerRuntimeFile();

/// Whether programs find their temporary folder through TEMP, TMPDIR being
/// normally unset (Windows), rather than through TMPDIR.
bool temporaryFolderComesFromTemp();

/// Whether a program finds the libraries it links through PATH (Windows:
/// the DLLs of the COBOL run-time beside kvshell.exe), rather than through
/// what it was linked with.
bool linkedLibrariesFoundOnPath();

/// What kvshell calls a program's invalid memory access here, and how its
/// trace names the ending it leads to.
struct MemoryFaultWords {
    const char* crash;   ///< "segmentation fault" ("access violation" on Windows)
    const char* ending;  ///< "exit status 139" ("exit code 0xC0000005" on Windows)
};
MemoryFaultWords memoryFaultWords();

/// Whether a run ended as an invalid memory access ends a program here: by
/// SIGSEGV (a shell shows 139), or on Windows with the exception's code as
/// the exit code.
bool endedByMemoryFault(const ProcessRun& run);

/// Ends this process at once, with no chance to clean up: SIGKILL, or
/// TerminateProcess on Windows.
[[noreturn]] void killThisProcess();

}  // namespace kv::support

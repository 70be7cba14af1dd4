/*
 * Answers the tests' questions about the system with fixed values for Windows, apart from the Wine
 * probe and the check of how a run ended. The helpers that take a callback return nullopt without
 * calling it.
 */
#include "support/system_traits.hpp"

#include "host/system/platform.hpp"

#include <windows.h>

namespace kv::support {

bool foldersTellCaseApart() { return false; }

// Wine's own ntdll exports wine_get_version; Windows' does not.
bool underWine() {
    // GetModuleHandleA only finds a module that is already loaded and adds no reference, so
    // nothing is freed here.
    const HMODULE ntdll = ::GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

bool foldersHoldNamesWindowsCannot() { return false; }

bool foldersHoldLinks() { return false; }  // making one takes a privilege on Windows

std::string programFile(std::string_view stem) {
    return std::string(stem) + std::string(platform::kProgramExtension);
}

bool modeBitsExist() { return false; }

unsigned newFileMode() { return 0; }

std::optional<std::string> whyModesDoNotBind() {
    return "Windows has no mode bits (only access control lists)";
}

std::optional<int> asOrdinaryUser(const std::function<int()>&) { return std::nullopt; }

std::optional<bool> killedInAChild(const std::function<void()>&) { return std::nullopt; }

std::optional<int> withFilesCutAt(std::size_t, const std::function<int()>&) { return std::nullopt; }

bool hasTerminalDialog() { return false; }

bool localeChoosesTheCharacters() { return false; }

std::optional<std::string> sanitizerRuntimeFile() { return std::nullopt; }

bool temporaryFolderComesFromTemp() { return true; }

bool linkedLibrariesFoundOnPath() { return true; }

MemoryFaultWords memoryFaultWords() { return {"access violation", "exit code 0xC0000005"}; }

// The exception's code, as without kvshell.
bool endedByMemoryFault(const ProcessRun& run) {
    // The cast lets a signed exit code match: 0xC0000005 held in a 32-bit int is -1073741819.
    return run.exited && static_cast<unsigned>(run.exitCode) == 0xC0000005u;
}

// TerminateProcess ends the process with exit code 9 without running atexit handlers or static
// destructors.
void killThisProcess() {
    ::TerminateProcess(::GetCurrentProcess(), 9);
    ::ExitProcess(9);  // never reached
}

}  // namespace kv::support

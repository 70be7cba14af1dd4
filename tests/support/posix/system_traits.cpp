/*
 * Answers the tests' questions about the system for POSIX, many of them as constants. The
 * functions that need a restricted or doomed process fork a child, run the callback there and turn
 * its wait status into the result. Such a child leaves through _exit, so that it neither runs the
 * parent's exit handlers nor writes out buffers copied by the fork.
 */
#include "support/system_traits.hpp"

#include "host/system/platform.hpp"

#include <dlfcn.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kv::support {

bool foldersTellCaseApart() { return true; }

bool underWine() { return false; }

bool foldersHoldNamesWindowsCannot() { return true; }

bool foldersHoldLinks() { return true; }

std::string programFile(std::string_view stem) {
    return std::string(stem) + std::string(platform::kProgramExtension);
}

bool modeBitsExist() { return true; }

unsigned newFileMode() {
    // umask can be read only by setting it, hence the second call that puts it back. A mask of 022
    // gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666u & ~static_cast<unsigned>(mask);
}

std::optional<std::string> whyModesDoNotBind() {
    if (::geteuid() == 0) return "the superuser reads and writes whatever the mode bits say";
    return std::nullopt;
}

std::optional<int> asOrdinaryUser(const std::function<int()>& fn) {
    if (::geteuid() != 0) return fn();
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first: once setuid has given up the superuser's power, setgid would be
        // refused.
        const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;  // nobody, nogroup
        ::_exit(dropped ? fn() : 99);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Through a child only the low 8 bits of fn's result survive, so 256 would arrive as 0. 99
    // also stands for power not given up, and 98 for a child that did not exit normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

std::optional<bool> killedInAChild(const std::function<void()>& fn) {
    const pid_t child = ::fork();
    if (child == 0) {
        fn();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::optional<int> withFilesCutAt(std::size_t bytes, const std::function<int()>& fn) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG, as on a full disk
        // Soft and hard limit are both set.
        const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
        ::_exit(::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? fn() : 98);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // 98 also means that the limit could not be set, 97 that the child did not exit normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 97;
}

bool hasTerminalDialog() { return true; }

bool localeChoosesTheCharacters() { return true; }

std::optional<std::string> sanitizerRuntimeFile() {
    Dl_info info{};
    void* sanitizer = ::dlsym(RTLD_DEFAULT, "__asan_init");
    // The symbol is found only when the address sanitizer is loaded; dladdr then leads from its
    // address to the file that holds it.
    if (sanitizer == nullptr || ::dladdr(sanitizer, &info) == 0 || info.dli_fname == nullptr)
        return std::nullopt;
    return std::string(info.dli_fname);
}

bool temporaryFolderComesFromTemp() { return false; }

bool linkedLibrariesFoundOnPath() { return false; }

MemoryFaultWords memoryFaultWords() { return {"segmentation fault", "exit status 139"}; }

bool endedByMemoryFault(const ProcessRun& run) { return !run.exited && run.signal == SIGSEGV; }

void killThisProcess() {
    ::kill(::getpid(), SIGKILL);
    ::_exit(99);  // never reached
}

}  // namespace kv::support

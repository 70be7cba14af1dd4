/*
 * Starts a child process from a list of words and later collects its end. spawnProgram builds a
 * SpawnSettings, which prepares the child's descriptors and signals, and hands it to posix_spawnp.
 * The process id it returns should go to one of the two waiting functions, waitForExit to block or
 * reapIfEnded to poll, since an ended child stays a zombie until it is reaped. Once reaped, the id
 * may be reused by the system and must not be waited for again.
 */
#include "host/posix/process_spawn.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace kv {

namespace {

/// The spawn settings, released however the start ends.
struct SpawnSettings {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;

    explicit SpawnSettings(bool detached) {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
        if (detached) {
            // It runs beside the dialog: it neither takes the dialog's keys nor writes over its screen.
            posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
            // File actions run in the order added, so descriptor 2 copies a descriptor 1 that
            // already points at /dev/null.
            posix_spawn_file_actions_adddup2(&actions, 1, 2);
        }
        sigset_t all, none;
        sigfillset(&all);
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attributes, &all);
        posix_spawnattr_setsigmask(&attributes, &none);
        // Without these flags posix_spawnp would ignore both signal sets.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    }
    ~SpawnSettings() {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;
};

}  // namespace

std::optional<pid_t> spawnProgram(const std::vector<std::string>& words, bool detached) {
    if (words.empty() || words[0].empty()) return std::nullopt;
    std::vector<char*> arguments;
    // The pointers borrow the text of words, which outlives the call; argv must end with a null
    // pointer, hence the extra element.
    for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    SpawnSettings settings(detached);
    pid_t process = 0;
    if (posix_spawnp(&process, arguments[0], &settings.actions, &settings.attributes, arguments.data(),
                     environ) != 0)
        return std::nullopt;
    return process;
}

void waitForExit(pid_t process) {
    // Only an interrupted wait is repeated; another error, such as no such child, ends the loop
    // too.
    while (::waitpid(process, nullptr, 0) < 0 && errno == EINTR) {
    }
}

std::optional<int> reapIfEnded(pid_t process) {
    pid_t result;
    int status = 0;
    while ((result = ::waitpid(process, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    if (result == 0) return std::nullopt;
    if (result < 0) return 0;  // not ours to wait for (e.g. SIGCHLD ignored): gone all the same
    // A program ended by SIGTERM (15) gives 143.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 0;
}

}  // namespace kv

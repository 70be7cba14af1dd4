#pragma once
// The host services: everything the shell needs of the operating system.
// The system's implementations are declared in host/system and defined in
// host/posix and host/windows; the unit tests' in-memory fake is in
// tests/support. The shell never calls the system itself.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kv {

/// The blocks of one call, in call order, each passed by reference.
using BlockList = std::span<void* const>;

/// What a call by name came to.
struct CallOutcome {
    bool found = false;  ///< false: no program of that name could be found or loaded
    int value = 0;       ///< the program's return value when found
};

/// Calling programs and libraries by name, as a COBOL run-time does.
class Programs {
public:
    virtual ~Programs() = default;
    /// Loads a dynamic library by file name; its handle, or 0 when it cannot be loaded.
    virtual std::uintptr_t loadLibrary(std::string_view fileName) = 0;
    /// Calls a program (or, for a name with an extension, loads a library) by name.
    virtual CallOutcome call(std::string_view name, BlockList blocks) = 0;
    /// Unloads a program so that its next call starts afresh; harmless when not loaded.
    virtual void unload(std::string_view name) = 0;
    /// Where a name was looked for, for the message when it is not found.
    virtual std::string searchedPlaces(std::string_view name) const = 0;
    /// Before the shell's own dialog shows something while a program runs:
    /// the screens that programs' run-times hold are handed back.
    virtual void handBackScreens() {}
    /// The data folder whose session runs now (blank: none), so that an
    /// ending the shell cannot reach (a crash, a signal) can say that the
    /// folder's useend did not run.
    virtual void folderInUse(std::string_view /*name*/) {}
    /// The shell ends the day for a reason the clerk did not give (the
    /// terminal gone): `traced` is the trace's line of it (KV_TRACE), `how`
    /// the next start's note ("The last session " how " at 10:32."), as a
    /// crash's are.
    virtual void recordEnding(std::string_view /*traced*/, std::string_view /*how*/) {}
    /// Told just before each launch: a program that the shell itself calls
    /// (not a call from inside a program) and that is not one of kvshell's
    /// built-ins. What shows a program's run (the window's console and its
    /// running note) shows only when one really starts.
    using LaunchWatch = std::function<void(std::string_view name)>;
    /// Replaces the launch watch (empty: none).
    virtual void watchLaunches(LaunchWatch watch) { (void)watch; }
};

/// One answer of a directory search.
struct SearchAnswer {
    std::uint8_t status = 2;     ///< 0 entry, 1 no more entries, 2 error
    std::uint8_t attribute = 0;  ///< 0x10 directory, 0x20 file, 0x01 read-only, 0x02 hidden
    std::string name;            ///< the entry's name, without its folder
};

/// Directories, in Windows form. Paths and patterns arrive as the shell's
/// blank-padded fields: trailing blanks are not part of them.
class Files {
public:
    virtual ~Files() = default;
    /// The current directory ("D:\ACCOUNTS"), or nothing when it cannot be read.
    virtual std::optional<std::string> currentDirectory() = 0;
    /// Starts a search: a folder and a last component that may hold wildcards.
    /// 0 when the folder can be read and at least one entry matches.
    virtual std::uint8_t startSearch(std::string_view pattern) = 0;
    /// The next entry of the search started last.
    virtual SearchAnswer continueSearch() = 0;
    /// Creates one directory; surrounding double quotes are delimiters.
    /// 0 only when this call created it.
    virtual std::uint16_t makeDirectory(std::string_view path) = 0;
    /// A file name upper-cased as the system upper-cases file names, as long
    /// as the name in bytes, so that the name still opens and still fits.
    virtual std::string upperCaseName(std::string_view name) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    /// 21 characters: YYYYMMDDhhmmsscc and the offset from UTC (+hhmm).
    virtual std::string now() = 0;
};

class Console {
public:
    virtual ~Console() = default;
    /// Writes text at a line and column (both from 1).
    virtual void writeAt(int line, int column, std::string_view text) = 0;
    /// Reads one character; the end of input counts as a character read.
    virtual char readChar() = 0;
    /// One line for the person who runs the shell (standard error).
    virtual void diagnostic(std::string_view line) = 0;
    /// A note of the shell's own for the clerk (a missing program and where
    /// it was looked for): in the dialog where one is shown, else a
    /// diagnostic line.
    virtual void note(std::string_view text) { diagnostic("kvshell: " + std::string(text)); }
    /// Whether the terminal or console the clerk works at has gone (hung up,
    /// its input at an end, its output failing): no program is started for
    /// nobody. A process that never had one has none to lose.
    virtual bool gone() { return false; }
};

class Processes {
public:
    virtual ~Processes() = default;
    /// Starts a command line as a new process, no shell in between.
    /// flags 1: do not wait for it. Returns 0 when it could not be started.
    virtual int start(std::string_view commandLine, std::uint32_t flags) = 0;
    /// The exit status of the last program started without waiting that has
    /// ended since the last ask and failed (status not 0); nothing otherwise.
    virtual std::optional<int> lastFailure() { return std::nullopt; }
};

/// What went wrong in words with the failure the shell reports next (the
/// folder and why, the missing program and where it was looked for). A
/// channel of the shell's own beside the error report block, whose published
/// bytes stay as they are: only the built-in error report module reads it.
class FailureDetail {
public:
    void set(std::string_view text) { text_ = text; }
    void clear() { text_.clear(); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

/// The services one shell receives.
struct Host {
    Programs& programs;
    Files& files;
    Clock& clock;
    Console& console;
    Processes& processes;
    FailureDetail& failureDetail;
};

}  // namespace kv

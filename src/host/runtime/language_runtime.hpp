#pragma once
// The run-time of another language that some programs need in the process
// (the COBOL run-time for modules that a COBOL compiler made). The program
// run-time tells it about every library that needs it; the platform part
// knows how to start it, cancel its programs and give the terminal back.

#include <filesystem>
#include <string>
#include <string_view>

#include "host/library_loader.hpp"

namespace kv {

/// How starting a language run-time went: the line for the trace when it
/// started now (empty when it already ran), or why it cannot run.
struct RuntimeStart {
    bool ok = true;
    std::string note;
};

class LanguageRuntime {
public:
    virtual ~LanguageRuntime() = default;
    /// What its programs are called in the trace ("COBOL module").
    virtual std::string_view kind() const = 0;
    /// Whether the library needs this run-time (it links to it).
    virtual bool needs(const LoadedLibrary& library) const = 0;
    /// Takes a library that needs it, opened from `file`, starting the
    /// run-time on first need.
    virtual RuntimeStart adopt(const LoadedLibrary& library, const std::filesystem::path& file) = 0;
    /// Whether the program of an adopted library whose entry this is runs now.
    virtual bool running(const LoadedLibrary& library, const void* entry) const = 0;
    /// A CANCEL of one program of an adopted library that is not running:
    /// the run-time resets it (its cancel), and the library stays open.
    virtual void reset(const LoadedLibrary& library, const void* entry) = 0;
    /// Ends the run-time's hold on an adopted library's programs (their
    /// cancel, which resets their state), just before the library is closed.
    virtual void release(const LoadedLibrary& library) = 0;
    /// The shell is about to use the terminal itself (its own call of a
    /// program has returned, or its dialog shows a note while a program
    /// runs): whatever screen the run-time holds is handed back in normal
    /// mode; the run-time repaints it whole when it next draws.
    virtual void handBackScreen() = 0;
};

}  // namespace kv

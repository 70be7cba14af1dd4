#pragma once
// What an ending that the shell cannot reach (a crash, a signal) must say,
// and where: the program running, the data folder in use, the trace file and
// the note for the next start. Kept beforehand in fixed arrays, since a
// signal handler or an exception filter may neither allocate nor format with
// the C library; the texts are put together here with arithmetic and copies
// only. The portable half of the crash and interrupted endings
// (crash_ending.hpp, interrupted_ending.hpp); the writes are the system's.

#include <array>
#include <cstddef>
#include <string_view>

namespace kv {

/// A text built without allocating: pieces are cut at its room.
class EndingText {
public:
    EndingText& add(std::string_view piece);
    EndingText& add(const char* piece) { return add(std::string_view(piece != nullptr ? piece : "")); }
    EndingText& addNumber(unsigned long value);
    /// "0xC0000005": upper-case hexadecimal digits, eight of them.
    EndingText& addHex(unsigned long value);
    /// The local time now, "10:32".
    EndingText& addClockTime();
    /// The local time now as a trace line gives it, "2026-12-18 13:43:04.123".
    EndingText& addTraceTime();
    const char* data() const { return text_.data(); }
    std::size_t size() const { return used_; }

private:
    std::array<char, 1024> text_{};
    std::size_t used_ = 0;
};

/// Where the ending writes, set once at start; empty: nowhere.
void keepEndingFiles(std::string_view traceFile, std::string_view noteFile);
/// The program a call by name is about to run (empty: none, the shell's own
/// work); the local time's offset is taken again with it, at most once a minute.
void keepRunningProgram(std::string_view name);
/// The data folder whose session runs (empty: none).
void keepFolderInUse(std::string_view name);

/// The program running, or "" when none.
const char* runningProgram();

/// Writes the text to standard error. Defined in posix/ending_facts.cpp and
/// windows/ending_facts.cpp, as the two below; all safe in a handler.
void writeEndingError(const EndingText& text);
/// Appends the text to the file, or replaces the file's contents by it.
void writeEndingFile(const char* path, const EndingText& text, bool replace);

/// The trace's line (when a trace is kept) and the next start's note (when
/// there is a cache folder) of an ending: `traced` follows the trace's time,
/// `how` follows "The last session ".
void recordEnding(std::string_view traced, std::string_view how);
/// The next start's note alone.
void noteEnding(std::string_view how);

/// The trace's line for an ending: "kvshell: <time> <what>\n".
EndingText endingTraceLine(std::string_view what);
/// The next start's note: "The last session <how> at 10:32." and, while a
/// folder was in use, " while NORTHWIND was open: useend did not run."
/// in place of the time.
EndingText endingNote(std::string_view how);

}  // namespace kv

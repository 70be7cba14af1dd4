#include "assembly/session_endings.hpp"

#include <string>
#include <system_error>

#include "host/system/crash_ending.hpp"
#include "host/system/ending_facts.hpp"
#include "host/system/whole_file.hpp"

namespace kv {

namespace {

constexpr const char* kLastEndingName = "last-ending.txt";
/// A note is one sentence; a file longer than this is none of ours.
constexpr std::size_t kLongestNote = 1024;

/// The note left by the last session, taken away as it is read.
std::optional<std::string> takeNote(const std::filesystem::path& file) {
    const WholeFile read = readWholeFile(file, kLongestNote);
    if (read.state == WholeFile::State::Missing) return std::nullopt;
    std::string text = read.state == WholeFile::State::Read ? read.bytes : std::string();
    std::error_code ignored;
    std::filesystem::remove(file, ignored);  // said once
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace

std::optional<std::filesystem::path> lastEndingFile(const KvVariables& variables) {
    if (!variables.cacheDirectory) return std::nullopt;
    return *variables.cacheDirectory / kLastEndingName;
}

void armSessionEndings(RealProcess& process) {
    const std::optional<std::filesystem::path> note = lastEndingFile(process.variables);
    if (note) {
        std::error_code ignored;
        std::filesystem::create_directories(note->parent_path(),
                                            ignored);  // the ending's write creates no folder
    }
    const std::string traceFile = process.variables.traceFile ? process.variables.traceFile->string() : "";
    keepEndingFiles(traceFile, note ? note->string() : "");
    armCrashEnding();
    if (!note) return;
    if (const std::optional<std::string> text = takeNote(*note))
        process.notices.post({Notice::Kind::Note, "", *text});
}

}  // namespace kv

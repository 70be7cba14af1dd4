#include "host/runtime/trace_file.hpp"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <system_error>

namespace kv {

std::string traceTime(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count() % 1000;
    const std::tm* local = std::localtime(&seconds);  // one thread: its static result is ours
    char text[32] = "";
    if (local) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", local);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03d", static_cast<int>(milliseconds));
    return std::string(text) + fraction;
}

ProgramRuntime::TraceSink traceToFile(std::filesystem::path file) {
    // Opened per line: every line is on disk even if a program crashes the process next.
    return [file = std::move(file)](const std::string& line) {
        std::ofstream out(file, std::ios::app | std::ios::binary);  // "\n" on every system
        out << "kvshell: " << traceTime(std::chrono::system_clock::now()) << ' ' << line << '\n';
    };
}

std::optional<std::string> traceFileProblem(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) return file.string() + " is a folder";
    const bool existed = std::filesystem::exists(file, error);
    // Opened as each line will be; the system alone knows whether it may be.
    if (!std::ofstream(file, std::ios::app | std::ios::binary)) return file.string() + " cannot be written";
    // A check leaves no file behind; a run's first line makes it again.
    if (!existed) std::filesystem::remove(file, error);
    return std::nullopt;
}

}  // namespace kv

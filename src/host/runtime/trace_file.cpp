#include "host/runtime/trace_file.hpp"

#include <fstream>

namespace kv {

ProgramRuntime::TraceSink traceToFile(std::filesystem::path file) {
    // Opened per line: every line is on disk even if a program crashes the process next.
    return [file = std::move(file)](const std::string& line) {
        std::ofstream out(file, std::ios::app | std::ios::binary);  // "\n" on every system
        out << "kvshell: " << line << '\n';
    };
}

}  // namespace kv

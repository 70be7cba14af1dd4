#include "host/runtime/trace_file.hpp"

#include <gtest/gtest.h>

#include <regex>

#include "support/temporary_folder.hpp"

namespace kv {
namespace {

TEST(TraceFile, EachLineCarriesTheTimeToTheMillisecond) {
    const support::TemporaryFolder temp;
    traceToFile(temp / "trace.log")("call payroll: built-in: returned 0");
    const std::string line = temp.read("trace.log");
    EXPECT_TRUE(std::regex_match(line, std::regex(R"(kvshell: \d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} )"
                                                  R"(call payroll: built-in: returned 0\n)")))
        << line;
    const auto when = std::chrono::system_clock::time_point(std::chrono::milliseconds(1'700'000'000'042));
    EXPECT_EQ(traceTime(when).substr(19), ".042");
}

TEST(TraceFile, AFileThatCannotBeWrittenIsToldWhy) {
    const support::TemporaryFolder temp;
    const std::filesystem::path folder = temp.folder("logs");
    const std::filesystem::path missing = temp / "no-such-folder" / "trace.log";
    const struct {
        std::filesystem::path file;
        std::optional<std::string> problem;
    } cases[] = {
        {temp / "trace.log", std::nullopt},
        {folder, folder.string() + " is a folder"},
        {missing, missing.string() + " cannot be written"},
    };
    for (const auto& c : cases) EXPECT_EQ(traceFileProblem(c.file), c.problem) << c.file;
}

}  // namespace
}  // namespace kv

/*
 * Runs the sink, the time text and the write check against real files in a temporary folder that
 * each test makes for itself. Since clock and time zone differ from run to run, the first test
 * compares the line's shape and a fixed fraction, not a whole time. The other two look at what the
 * check answers and what it leaves on disk.
 */
#include "host/runtime/trace_file.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "support/temporary_folder.hpp"

namespace kv {
namespace {

TEST(TraceFile, EachLineCarriesTheTimeToTheMillisecond) {
    const support::TemporaryFolder temp;
    traceToFile(temp / "trace.log")("call payroll: built-in: returned 0");
    const std::string line = temp.read("trace.log");
    // The line's shape, every digit a 9 (std::regex trips GCC 12's warnings under the sanitizers).
    std::string shape = line;
    std::replace_if(
        shape.begin(), shape.end(), [](unsigned char c) { return std::isdigit(c) != 0; }, '9');
    EXPECT_EQ(shape, "kvshell: 9999-99-99 99:99:99.999 call payroll: built-in: returned 9\n") << line;
    const auto when = std::chrono::system_clock::time_point(std::chrono::milliseconds(1'700'000'000'042));
    // 1,700,000,000,042 % 1000 is 42, padded to three digits. The 19 characters skipped are the
    // date and time to the second, which depend on the time zone.
    EXPECT_EQ(traceTime(when).substr(19), ".042");
}

TEST(TraceFile, AFileThatCannotBeWrittenIsToldWhy) {
    const support::TemporaryFolder temp;
    const std::filesystem::path folder = temp.folder("logs");
    // Opening for append makes a missing file but not its missing folder, so this open fails.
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

TEST(TraceFile, AskingWhetherItCanBeWrittenLeavesTheFolderAsItWas) {
    const support::TemporaryFolder temp;
    ASSERT_EQ(traceFileProblem(temp / "trace.log"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(temp / "trace.log"));  // not made only to be asked about
    temp.file("kept.log", "kvshell: an earlier line\n");
    ASSERT_EQ(traceFileProblem(temp / "kept.log"), std::nullopt);
    EXPECT_EQ(temp.read("kept.log"), "kvshell: an earlier line\n");  // there before: kept whole
}

}  // namespace
}  // namespace kv

// Long runs that finish in seconds: a million dialog round trips on the fake
// host and ten thousand loads and unloads of a real shared object, each
// measured after a warm-up for growth in heap use, open descriptors and
// mappings. Nothing is timed.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/shell_fixture.hpp"
#include "host/system/library_loader.hpp"
#include "host/runtime/program_runtime.hpp"
#include "shell/loop/dialog_loop.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define KV_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_ASAN 1
#endif
#endif

namespace kv {
namespace {

namespace fs = std::filesystem;

/// What the process holds at one moment.
struct Footprint {
    std::size_t heapInUse;  ///< bytes the allocator has handed out and not got back
    std::size_t descriptors;
    std::size_t mappings;
};

std::size_t countEntries(const fs::path& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
    return count;
}

std::size_t countLines(const fs::path& file) {
    std::ifstream in(file);
    std::size_t count = 0;
    for (std::string line; std::getline(in, line);) ++count;
    return count;
}

Footprint footprint() {
    // The iterators' own descriptor and the stream's are closed again before
    // the next measure, and counted alike each time.
    return {mallinfo2().uordblks, countEntries("/proc/self/fd"), countLines("/proc/self/maps")};
}

/// No growth from `before` to `after`: descriptors exactly, mappings within a
/// couple of lines, heap within the tolerance (not under AddressSanitizer,
/// whose allocator keeps freed memory in quarantine and answers mallinfo2 with
/// figures of its own).
void expectNoGrowth(const Footprint& before, const Footprint& after, std::size_t heapTolerance) {
    EXPECT_EQ(after.descriptors, before.descriptors);
    EXPECT_LE(after.mappings, before.mappings + 2) << "mappings grew from " << before.mappings;
#ifndef KV_ASAN
    EXPECT_LE(after.heapInUse, before.heapInUse + heapTolerance) << "heap grew from " << before.heapInUse;
#else
    (void)heapTolerance;
#endif
}

class LongRun : public support::ShellTest {};

/// The request raised on round trip i: steps that show messages, search,
/// scan, copy and fill, and now and then no request at all.
Flag DataBlock::*requestOf(std::size_t i) {
    constexpr Flag DataBlock::*kRequests[] = {
        &DataBlock::numberCopyRequest, &DataBlock::dataPathRequest,
        &DataBlock::openFolderRequest, &DataBlock::pathChangeRequest,
        &DataBlock::pdfToolRequest,    &DataBlock::auxMenuRequest,
        &DataBlock::documentRequest,   nullptr,
    };
    if (i % 1000 == 999) return &DataBlock::folderListRequest;  // a scan blanks 30 KB: now and then
    return kRequests[i % std::size(kRequests)];
}

TEST_F(LongRun, AMillionDialogRoundTrips) {
    // The fixture's modules keep every report for inspection: these forget them.
    fake.programs.defineReturning("errnote", 0);
    fake.programs.defineReturning("msgpanel", 0);
    fake.programs.defineReturning("docoutpt", 0);
    fake.files.searches["D:\\ACCOUNTS\\*."] = {0, {{0, 0x10, "."}, {0, 0x10, ".."}, {0, 0x10, "BOOKS2024"}}};
    setProgramFolder("D", "ACCOUNTS");
    record.control.clear();
    record.data.clear();
    record.data.dialogNumber.setValue(1234567890);
    record.data.dataPath.set("D:\\NOWHERE");

    auto roundTrips = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            Flag DataBlock::*flag = requestOf(i);
            if (flag) (record.data.*flag).set(true);
            if (!handleDialogReturn(shell)) return false;
            if (flag) (record.data.*flag).set(false);
            // The fake host's own records, not the shell's, would grow.
            fake.programs.clearEvents();
            fake.files.patterns.clear();
        }
        return true;
    };
    constexpr std::size_t kWarmUp = 10'000, kRoundTrips = 1'000'000;
    ASSERT_TRUE(roundTrips(0, kWarmUp));
    const Footprint before = footprint();
    ASSERT_TRUE(roundTrips(kWarmUp, kRoundTrips));
    expectNoGrowth(before, footprint(), 64 * 1024);

    // The shell is as it should be after it all: reset, listing what the last scan found.
    EXPECT_EQ(record.data.functionCode.view(), "0000");
    EXPECT_EQ(record.data.folderList[0].trimmed(), "BOOKS2024");
    EXPECT_EQ(record.launch.dialogNumber.view(), "1234567890");
    EXPECT_EQ(record.data.dataPathStatus.view(), "0001");
}

TEST(LongRunRuntime, TenThousandLoadsAndUnloadsOfASharedObject) {
    SystemLibraryLoader loader;
    FolderListings folders;
    ProgramRuntime runtime(loader, folders, {fs::path(KV_TEST_PROGRAMS_DIR) / "runtime"});
    char block[8] = {};
    void* blocks[] = {block};

    // Each call starts the program afresh, so it always counts its first call.
    auto cycles = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const CallOutcome outcome = runtime.call("counter", blocks);
            runtime.unload("counter");
            if (!outcome.found || outcome.value != 1) return false;
        }
        return true;
    };
    ASSERT_TRUE(cycles(200));
    const Footprint before = footprint();
    ASSERT_TRUE(cycles(10'000));
    expectNoGrowth(before, footprint(), 256 * 1024);
}

}  // namespace
}  // namespace kv

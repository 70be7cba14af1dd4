#include "host/file_replacement.hpp"

#include <gtest/gtest.h>

#include "support/temporary_folder.hpp"
#include "host/system/file_steps.hpp"

namespace kv {
namespace {

/// The system's steps, counting the flushes to the disk.
class CountingFlushSteps : public SystemFileSteps {
public:
    bool flush(int fd) override {
        // Counted before the call is passed on, so that a flush that fails counts too.
        ++flushes;
        return SystemFileSteps::flush(fd);
    }
    int flushes = 0;
};

TEST(FileReplacement, FlushesToTheDiskUnlessToldNotTo) {
    const struct {
        Durability durability;
        int flushes;
    } cases[] = {{Durability::Flushed, 1}, {Durability::NotFlushed, 0}};
    for (const auto& c : cases) {
        const support::TemporaryFolder folder;
        const std::filesystem::path target = folder.file("record", "old");
        CountingFlushSteps steps;
        EXPECT_EQ(replaceFile(target, "new", steps, c.durability), FileProblem::None);
        EXPECT_EQ(steps.flushes, c.flushes);
        EXPECT_EQ(support::readFile(target), "new");
        EXPECT_EQ(folder.names().size(), 1u) << "no temporary file left";
    }
}

}  // namespace
}  // namespace kv

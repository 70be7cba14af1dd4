// Opening shared objects with dlopen.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/posix/dl_library_loader.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The programs folder comes from a build-time macro, so the test does not depend on the directory
// it is run from.
const fs::path kLoaderPrograms = fs::path(KV_TEST_PROGRAMS_DIR) / "runtime";

TEST(DlLibraryLoader, TellsWhyAFileCannotBeOpened) {
    DlLibraryLoader loader;
    // The path is expected in the error because the loader passes on dlerror's text, not its fixed
    // fallback.
    EXPECT_THAT(loader.open("/nonexistent/x.so").error, HasSubstr("/nonexistent/x.so"));
    // A file that exists but is no shared object must also give a null library.
    EXPECT_FALSE(loader.open(fs::path(KV_SOURCE_DIR) / "CMakeLists.txt").library);
    const OpenResult counter = loader.open(kLoaderPrograms / "Counter.so");
    ASSERT_TRUE(counter.library);
    EXPECT_NE(counter.library->symbol("counter"), nullptr);
    EXPECT_EQ(counter.library->symbol("missing"), nullptr);
}

}  // namespace
}  // namespace kv

// Opening the system's shared objects (dlopen) or DLLs (LoadLibrary). What
// the reason of a failure holds is the system's: posix/library_loader_test.cpp
// and windows/library_loader_test.cpp.

#include <gtest/gtest.h>

#include "support/system_traits.hpp"
#include "host/system/library_loader.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Programs built for the tests, which the loader opens by their full path.
const fs::path kLoaderPrograms = fs::path(KV_TEST_PROGRAMS_DIR) / "runtime";

TEST(LibraryLoader, TellsWhyAFileCannotBeOpened) {
    SystemLibraryLoader loader;
    const fs::path missing = fs::path(KV_SOURCE_DIR) / "nonexistent" / support::programFile("x");
    const OpenResult none = loader.open(missing);
    EXPECT_FALSE(none.library);
    EXPECT_FALSE(none.error.empty());
    EXPECT_FALSE(loader.open(fs::path(KV_SOURCE_DIR) / "CMakeLists.txt").library);
    const OpenResult counter = loader.open(kLoaderPrograms / support::programFile("Counter"));
    ASSERT_TRUE(counter.library);
    EXPECT_NE(counter.library->symbol("counter"), nullptr);
    EXPECT_EQ(counter.library->symbol("missing"), nullptr);
}

}  // namespace
}  // namespace kv

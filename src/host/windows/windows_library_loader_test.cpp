// Opening DLLs with LoadLibrary.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/windows/windows_library_loader.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Folder of the DLLs built for the tests; KV_TEST_PROGRAMS_DIR comes from the build.
const fs::path kLoaderPrograms = fs::path(KV_TEST_PROGRAMS_DIR) / "runtime";

TEST(WindowsLibraryLoader, TellsWhyAFileCannotBeOpened) {
    WindowsLibraryLoader loader;
    EXPECT_THAT(loader.open("C:\\nonexistent\\x.dll").error, HasSubstr("(error "));  // the system's own text
    // A file that exists but is no DLL must yield a null library too, not just a missing path.
    EXPECT_FALSE(loader.open(fs::path(KV_SOURCE_DIR) / "CMakeLists.txt").library);
    const OpenResult counter = loader.open(kLoaderPrograms / "Counter.dll");
    ASSERT_TRUE(counter.library);
    EXPECT_NE(counter.library->symbol("counter"), nullptr);
    // An unknown name gives null and leaves the library open.
    EXPECT_EQ(counter.library->symbol("missing"), nullptr);
}

}  // namespace
}  // namespace kv

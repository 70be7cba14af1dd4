// Opening the system's shared objects (dlopen) or DLLs (LoadLibrary).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/system_traits.hpp"
#include "host/system/library_loader.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const fs::path kLoaderPrograms = fs::path(KV_TEST_PROGRAMS_DIR) / "runtime";

TEST(LibraryLoader, TellsWhyAFileCannotBeOpened) {
    SystemLibraryLoader loader;
    const fs::path missing = fs::path(KV_SOURCE_DIR) / "nonexistent" / support::programFile("x");
    const OpenResult none = loader.open(missing);
    EXPECT_FALSE(none.library);
#ifdef _WIN32
    EXPECT_THAT(none.error, HasSubstr("(error "));  // the system's own text and number
#else
    EXPECT_THAT(none.error, HasSubstr(missing.string()));
#endif
    EXPECT_FALSE(loader.open(fs::path(KV_SOURCE_DIR) / "CMakeLists.txt").library);
    const OpenResult counter = loader.open(kLoaderPrograms / support::programFile("Counter"));
    ASSERT_TRUE(counter.library);
    EXPECT_NE(counter.library->symbol("counter"), nullptr);
    EXPECT_EQ(counter.library->symbol("missing"), nullptr);
}

}  // namespace
}  // namespace kv

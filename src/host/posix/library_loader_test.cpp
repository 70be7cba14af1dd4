/*
 * Checks against the system's real loader that a failed open yields no library and an error text
 * that names the file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/system/library_loader.hpp"
#include "support/system_traits.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

TEST(LibraryLoaderSystem, TheReasonNamesTheFile) {
    // The folder does not exist either, so the open must fail.
    const fs::path missing = fs::path(KV_SOURCE_DIR) / "nonexistent" / support::programFile("x");
    const OpenResult none = SystemLibraryLoader().open(missing);
    EXPECT_FALSE(none.library);
    EXPECT_THAT(none.error, HasSubstr(missing.string()));  // dlerror names the file
}

}  // namespace
}  // namespace kv

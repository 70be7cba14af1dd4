/*
 * Opens a library path that does not exist and expects no library and an error holding "(error ",
 * without comparing the system's own wording, which depends on its language.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/system/library_loader.hpp"
#include "support/system_traits.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

TEST(LibraryLoaderSystem, TheReasonIsTheSystemsTextAndNumber) {
    const fs::path missing = fs::path(KV_SOURCE_DIR) / "nonexistent" / support::programFile("x");
    const OpenResult none = SystemLibraryLoader().open(missing);
    EXPECT_FALSE(none.library);
    EXPECT_THAT(none.error, HasSubstr("(error "));  // the system's own text and number
}

}  // namespace
}  // namespace kv

/*
 * Checks which folder becomes the lookup cache, through the real environment. Each row sets
 * KV_CACHE_DIR and the system's first cache variable, with the other cache variables cleared, and
 * compares what fromEnvironment makes of them.
 */
#include "host/variables/kv_variables.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/scoped_variable.hpp"
#include "host/system/platform.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;

TEST(KvVariables, TheLookupCacheIsTheUsersUnlessKvCacheDirNamesAnother) {
    // Built from the temporary folder so that it is absolute on every system; it need not exist,
    // since only the form of the path is tested.
    const fs::path absolute = fs::temp_directory_path() / "user";
    const platform::UserCacheVariable& first = platform::kUserCacheVariables[0];
    const fs::path usersOwn = absolute / first.below / "kvshell";
    struct Row {
        const char* kvCacheDir;
        std::optional<std::string> firstVariable;
        std::optional<fs::path> expected;
    };
    const Row table[] = {
        {"kv-cache", absolute.string(), fs::path("kv-cache")},  // taken as given
        {nullptr, absolute.string(), usersOwn},
        {nullptr, "relative/cache", std::nullopt},  // ignored (the other variables are unset)
        {nullptr, std::nullopt, std::nullopt},
    };
    for (const Row& row : table) {
        std::vector<std::unique_ptr<support::ScopedVariable>> unset;
        // All are cleared before the first is set below: a value left in a later variable would be
        // picked up in the row whose relative folder is passed over.
        for (const platform::UserCacheVariable& variable : platform::kUserCacheVariables)
            unset.push_back(std::make_unique<support::ScopedVariable>(variable.name, nullptr));
        const support::ScopedVariable own("KV_CACHE_DIR", row.kvCacheDir);
        const support::ScopedVariable user(first.name,
                                           row.firstVariable ? row.firstVariable->c_str() : nullptr);
        EXPECT_EQ(KvVariables::fromEnvironment("programs").cacheDirectory, row.expected)
            << (row.firstVariable ? *row.firstVariable : "none");
    }
}

}  // namespace
}  // namespace kv

// The drive and UNC mapping on Windows, where paths are the system's own
// unless KV_DRIVES or KV_UNC_ROOT map them.
#include "host/paths/path_mapper.hpp"

#include <gtest/gtest.h>

#include "support/temporary_folder.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;

TEST(PathMapper, DrivesAndSharesNameThemselvesUnlessMapped) {
    const PathMapper native("", std::nullopt);
    EXPECT_EQ(native.toHost("C:\\WINDOWS\\..\\x"), fs::path("C:\\x"));
    EXPECT_EQ(native.toHost("d:/accounts"), fs::path("D:\\accounts"));
    EXPECT_EQ(native.toHost("C:\\.."), std::nullopt);  // never above the drive
    EXPECT_EQ(native.toHost("\\\\SERVER\\SHARE\\DATA"), fs::path("\\\\SERVER\\SHARE\\DATA"));
    EXPECT_EQ(native.toHost("\\\\SERVER\\SHARE\\..\\OTHER"), std::nullopt);
    EXPECT_EQ(native.toWindows("C:\\x\\y"), "C:\\x\\y");
    EXPECT_EQ(native.toWindows("\\\\SERVER\\SHARE\\DATA\\"), "\\\\SERVER\\SHARE\\DATA");

    const support::TemporaryFolder temp;
    const PathMapper mapped("D=" + temp.path().string(), std::nullopt);
    EXPECT_EQ(mapped.toHost("D:\\ACCOUNTS"), temp.path() / "ACCOUNTS");
    EXPECT_EQ(mapped.toHost("C:\\x"), std::nullopt);  // KV_DRIVES names every drive there is
    EXPECT_EQ(mapped.toWindows(temp.path() / "ACCOUNTS"), "D:\\ACCOUNTS");
}

}  // namespace
}  // namespace kv

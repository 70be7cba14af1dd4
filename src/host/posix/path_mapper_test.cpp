// The drive and UNC mapping onto a POSIX host's folders (KV_DRIVES, KV_UNC_ROOT).
#include "host/paths/path_mapper.hpp"

#include <gtest/gtest.h>

#include "support/temporary_folder.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;
using support::CurrentDirectoryScope;
using support::TemporaryFolder;

/// Drive D and E in a temporary folder, UNC paths below its "unc" folder.
class PathMapperTest : public ::testing::Test {
protected:
    PathMapperTest() {
        temp.folder("d/Accounts/Books2024");
        temp.folder("d/MIXED");
        temp.folder("d/Mixed");
        temp.folder("d/M\xC3\xBCller");
        temp.folder("e");
        temp.folder("unc/Server/Share/Data");
    }
    PathMapper mapper() const {
        return PathMapper("D=" + (temp.path() / "d").string() + ";E=" + (temp.path() / "e").string(),
                          temp.path() / "unc");
    }
    /// The host path relative to the temporary folder, "-" for none.
    std::string hostOf(const PathMapper& paths, std::string_view windows) const {
        const std::optional<fs::path> host = paths.toHost(windows);
        return host ? host->lexically_relative(temp.path()).string() : "-";
    }

    TemporaryFolder temp;
};

TEST_F(PathMapperTest, MapsWindowsPathsToHostPaths) {
    const struct {
        std::string_view windows;
        std::string_view host;
    } cases[] = {
        {"D:\\", "d"},
        {"D:", "d"},
        {"d:\\accounts", "d/Accounts"},                                // case-insensitive, drive letter too
        {"D:/ACCOUNTS/books2024", "d/Accounts/Books2024"},             // slash separates as well
        {"D:\\ACCOUNTS\\/\\BOOKS2024\\", "d/Accounts/Books2024"},      // repeated and trailing separators
        {"D:\\ACCOUNTS\\New Books\\Sub", "d/Accounts/New Books/Sub"},  // a new name kept as given
        {"D:\\MIXED", "d/MIXED"},                                      // the exact name preferred
        {"D:\\Mixed", "d/Mixed"},
        {"D:\\mixed", "d/MIXED"},                  // else the first in byte order
        {"D:\\M\xC3\x9CLLER", "d/M\xC3\xBCller"},  // letters beyond a-z as well
        {"D:\\MULLER", "d/MULLER"},                // but not another letter
        {"D:\\Accounts\\.\\..\\Accounts", "d/Accounts"},
        {"D:\\NEW\\..\\..", "-"},  // never above the drive's folder
        {"D:\\..\\d", "-"},
        {"E:\\x", "e/x"},
        {"F:\\x", "-"},  // drive not mapped
        {"\\\\SERVER\\SHARE\\DATA", "unc/Server/Share/Data"},
        {"//server/share/data/new", "unc/Server/Share/Data/new"},
        {"\\\\SERVER\\SHARE", "unc/Server/Share"},
        {"\\\\SERVER\\SHARE\\..\\OTHER", "-"},  // never above the share
        {"\\\\SERVER", "-"},                    // no share
        {"\\\\.\\..\\x", "-"},
        {"\\\\SERVER\\..\\x", "-"},
        {std::string_view("D:\\Accounts\0..", 14), "-"},  // a NUL byte
    };
    const PathMapper paths = mapper();
    for (const auto& c : cases) EXPECT_EQ(hostOf(paths, c.windows), c.host) << c.windows;
}

TEST_F(PathMapperTest, UncPathsDoNotExistWithoutRoot) {
    const PathMapper paths("D=" + temp.path().string(), std::nullopt);
    EXPECT_EQ(paths.toHost("\\\\SERVER\\SHARE\\DATA"), std::nullopt);
}

TEST_F(PathMapperTest, RelativePathsStartAtTheCurrentDirectory) {
    const CurrentDirectoryScope scope(temp.path() / "d/Accounts");
    const struct {
        std::string_view windows;
        std::string_view host;
    } cases[] = {
        {"BOOKS2024", "d/Accounts/Books2024"}, {"", "d/Accounts"}, {"..\\x", "d/x"}, {"..\\..\\x", "-"},
        {"\\mixed\\y", "d/MIXED/y"},  // rooted: from the current drive's folder
    };
    const PathMapper paths = mapper();
    for (const auto& c : cases) EXPECT_EQ(hostOf(paths, c.windows), c.host) << c.windows;
}

TEST_F(PathMapperTest, RelativePathsOutsideEveryDriveStayBelowTheCurrentDirectory) {
    const CurrentDirectoryScope scope(temp.path() / "e");
    // Outside every drive only where KV_DRIVES maps Z too: Z=/ holds every folder otherwise.
    const PathMapper paths("D=" + (temp.path() / "d").string() + ";Z=" + (temp.path() / "d").string(),
                           std::nullopt);
    EXPECT_EQ(hostOf(paths, "x"), "e/x");
    EXPECT_EQ(hostOf(paths, "..\\x"), "-");
    EXPECT_EQ(hostOf(paths, "\\x"), "-");
}

TEST(PathMapper, MapsHostPathsThroughTheLongestDriveFolder) {
    const struct {
        std::string_view drives;
        std::string_view host;
        std::string_view windows;
    } cases[] = {
        {"Z=/", "/", "Z:\\"},
        {"Z=/", "/home/pay", "Z:\\home\\pay"},
        {"D=/x;E=/x/y;Z=/", "/x/y/z", "E:\\z"},
        {"E=/x/y;D=/x;Z=/", "/x/y", "E:\\"},
        {"D=/x;E=/x/y;Z=/", "/x/a", "D:\\a"},
        {"D=/x/;E=/x/y", "/x/", "D:\\"},
        {"D=/x;Z=/", "/xy", "Z:\\xy"},       // a prefix by components, not by characters
        {"D=/x;E=/y", "/z/a", "Z:\\z\\a"},   // Z=/, the drive of last resort
        {"D=/x;E=/x/y", "/x/y/z", "E:\\z"},  // a mapped drive before it
        {"D=/x;Z=/y", "/z/a", "-"},          // Z mapped elsewhere: no drive holds it
        {"D=/x", "/x/a/../b", "D:\\b"},
        {"D=/x", "/x/a\\b", "-"},                       // a backslash in a host name
        {" d=/x ; bad;1=/q;Q=;E=/y", "/y/a", "E:\\a"},  // malformed entries ignored
        {" d=/x ; bad;1=/q;Q=;E=/y", "/x", "D:\\"},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> windows = PathMapper(c.drives, std::nullopt).toWindows(c.host);
        EXPECT_EQ(windows.value_or("-"), c.windows) << c.drives << " " << c.host;
    }
}

TEST_F(PathMapperTest, AFolderOutsideEveryMappedDriveIsOnZ) {
    const CurrentDirectoryScope scope(temp.path() / "e");
    const PathMapper paths("D=" + (temp.path() / "d").string(), std::nullopt);
    std::string windows = "Z:" + temp.path().string();
    for (char& c : windows)
        if (c == '/') c = '\\';
    EXPECT_EQ(paths.toWindows(temp.path() / "e"), windows + "\\e");
    EXPECT_EQ(hostOf(paths, "x"), "e/x");
    EXPECT_EQ(hostOf(paths, windows + "\\e\\y"), "e/y");
    EXPECT_EQ(paths.drives().at('Z'), fs::path("/"));
}

TEST_F(PathMapperTest, RoundTripsTheCurrentDirectory) {
    const PathMapper paths = mapper();
    const std::optional<std::string> windows = paths.toWindows(temp.path() / "d/Accounts/Books2024");
    ASSERT_EQ(windows, "D:\\Accounts\\Books2024");
    EXPECT_EQ(paths.toHost(*windows), temp.path() / "d/Accounts/Books2024");
}

}  // namespace
}  // namespace kv

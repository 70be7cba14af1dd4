#pragma once
// Windows paths inside the shell, host paths outside: drive letters map to
// host folders (KV_DRIVES), \\SERVER\SHARE\rest to KV_UNC_ROOT/SERVER/SHARE/rest.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "host/host_settings.hpp"

namespace kv {

class PathMapper {
public:
    /// drives: "D=/srv/accounts;E=/home/pay".
    PathMapper(std::string_view drives, std::optional<std::filesystem::path> uncRoot);
    static PathMapper fromSettings(const HostSettings& settings);

    /// The host path of a Windows path. Existing components are matched
    /// case-insensitively when no exact match exists; the rest is kept as
    /// given. Backslash and slash both separate. Nothing when the drive is not
    /// mapped, UNC paths have no root, or the path would climb above its
    /// drive's folder. A path without a drive is taken from the current folder.
    std::optional<std::filesystem::path> toHost(std::string_view windowsPath) const;

    /// The Windows form of a host path, through the drive whose folder is the
    /// longest prefix of it; nothing when no drive holds it.
    std::optional<std::string> toWindows(const std::filesystem::path& hostPath) const;

private:
    std::map<char, std::filesystem::path> drives_;
    std::optional<std::filesystem::path> uncRoot_;
};

}  // namespace kv

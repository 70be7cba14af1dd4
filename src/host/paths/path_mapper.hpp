#pragma once
// Windows paths inside the shell, host paths outside: drive letters map to
// host folders (KV_DRIVES), \\SERVER\SHARE\rest to KV_UNC_ROOT/SERVER/SHARE/rest.
// On Windows itself, without KV_DRIVES every drive letter is the system's
// own drive, and without KV_UNC_ROOT network paths are the system's own.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/variables/kv_variables.hpp"

namespace kv {

class PathMapper {
public:
    /// drives: "D=/srv/accounts;E=/home/pay"; an entry that is not a letter,
    /// "=" and a folder is ignored. Folders are taken as absolute.
    PathMapper(std::string_view drives, std::optional<std::filesystem::path> uncRoot);
    static PathMapper fromVariables(const KvVariables& variables);

    /// The host path of a Windows path. A component that does not exist with
    /// its exact name is matched case-insensitively against the folder's
    /// entries (the first in byte order when several differ only in case); a
    /// name that does not exist is kept as given. Backslash and slash both
    /// separate; "." and ".." are resolved by name, as Windows does. Nothing
    /// when the drive is not mapped, a UNC path has no root or no share, the
    /// path holds a NUL byte, or it would climb above its drive's folder (or
    /// above \\SERVER\SHARE). A path without a drive is taken from the current
    /// directory in its Windows form, a rooted one ("\DATA") from its drive.
    std::optional<std::filesystem::path> toHost(std::string_view windowsPath) const;

    /// The Windows form of a host path, through the drive whose folder is the
    /// longest prefix of it; nothing when no drive holds it, or when a
    /// component holds a backslash (its Windows form would name another path).
    std::optional<std::string> toWindows(const std::filesystem::path& hostPath) const;

    /// Whether the drive letters are the system's own (Windows without KV_DRIVES).
    bool systemDrives() const { return systemDrives_; }
    /// The drive letters (upper case) and their host folders.
    const std::map<char, std::filesystem::path>& drives() const { return drives_; }
    const std::optional<std::filesystem::path>& uncRoot() const { return uncRoot_; }

private:
    std::optional<std::filesystem::path> uncToHost(const std::vector<std::string>& parts) const;
    std::optional<std::filesystem::path> relativeToHost(std::string_view windowsPath) const;

    std::map<char, std::filesystem::path> drives_;
    std::optional<std::filesystem::path> uncRoot_;
    bool systemDrives_ = false;
};

}  // namespace kv

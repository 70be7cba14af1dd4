#pragma once
// Creating one directory on a POSIX host for a Windows path, with the status
// values a Windows caller knows.

#include <cstdint>
#include <optional>
#include <string_view>

#include "host/paths/directory_request.hpp"
#include "host/paths/path_mapper.hpp"

namespace kv {

/// Creates the directory a request names, one level: the folder above must
/// exist. created only when this call created it.
std::uint16_t createDirectory(const PathMapper& paths, std::string_view request);

}  // namespace kv

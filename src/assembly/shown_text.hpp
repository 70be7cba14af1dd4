#pragma once
// The check's texts as UTF-8: names and values come as the host gave them,
// a settings file's value in Windows-1252 ("GEH\xC4LTER") among them.

#include <string>
#include <string_view>

namespace kv {

/// Each UTF-8 character as it is; each byte that is not part of one read as
/// Windows-1252, the code page the suite's settings files are written in, so
/// that a host's UTF-8 path beside a settings value in Windows-1252 keeps
/// both. Always valid UTF-8.
std::string textAsUtf8(std::string_view bytes);

}  // namespace kv

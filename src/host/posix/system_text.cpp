#include "host/system/system_text.hpp"

// The file system's names are bytes, taken and given as they are.

namespace kv {

std::filesystem::path hostPath(std::string_view text) { return std::filesystem::path(std::string(text)); }

std::optional<std::string> pathText(const std::filesystem::path& path) { return path.string(); }

std::string shownPathText(const std::filesystem::path& path) { return path.string(); }

SystemText systemTextFromUtf8(std::string_view utf8) { return {std::string(utf8), true}; }

std::string utf8FromSystemText(std::string_view text) { return std::string(text); }

}  // namespace kv

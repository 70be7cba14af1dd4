#include "builtins/dialog/logic/path_message.hpp"

#include "builtins/dialog/logic/shortened_text.hpp"
#include "record/field_writer.hpp"

namespace kv::dialog {

namespace {

constexpr std::string_view kMissing = " does not exist.";

}  // namespace

std::string pathMessageForClerk(std::string_view shown, std::string_view dataPath, std::size_t width) {
    const std::string path(upToBlank(dataPath));
    const std::string full = path + std::string(kMissing);
    if (full.size() <= width || shown != std::string_view(full).substr(0, width)) return std::string(shown);
    // The words stay whole; the path is shortened between its folders.
    return shortenedAtBreaks(std::string_view(path), width - kMissing.size()) + std::string(kMissing);
}

}  // namespace kv::dialog

#include "dialog/logic/path_message.hpp"

#include "record/field_writer.hpp"

namespace kv::dialog {

namespace {

constexpr std::string_view kMissing = " does not exist.";
constexpr std::string_view kElision = "...";

}  // namespace

std::string pathMessageForClerk(std::string_view shown, std::string_view dataPath, std::size_t width) {
    const std::string path(upToBlank(dataPath));
    const std::string full = path + std::string(kMissing);
    if (full.size() <= width || shown != std::string_view(full).substr(0, width)) return std::string(shown);
    // Room for the path: its start (the drive) and its end (the folder meant) stay.
    const std::size_t room = width - kMissing.size() - kElision.size();
    const std::size_t head = room / 2;
    const std::size_t tail = room - head;
    return path.substr(0, head) + std::string(kElision) + path.substr(path.size() - tail) + std::string(kMissing);
}

}  // namespace kv::dialog

/*
 * Builds the date and folder count texts from the data block and the folder selection.
 */
#include "builtins/dialog/logic/screen_texts.hpp"

namespace kv::dialog {

std::string formatToday(const Digits<8>& today) {
    const std::string_view d = today.view();
    // Without a numeric value the bytes are shown unchanged; 05012026 becomes 05.01.2026.
    if (!today.value()) return std::string(d);
    return std::string(d.substr(0, 2)) + "." + std::string(d.substr(2, 2)) + "." +
           std::string(d.substr(4, 4));
}

std::string todayText(const DataBlock& block) { return "Today " + formatToday(block.today); }

std::string folderCountText(const FolderSelection& folders) {
    return '(' + std::to_string(folders.entries().size()) + (folders.full() ? ", list full)" : ")");
}

}  // namespace kv::dialog

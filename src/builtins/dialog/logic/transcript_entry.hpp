#pragma once
// One entry of a dialog transcript (KV_DIALOG_TRANSCRIPT): what the dialog
// shows of the data block, and the shell's notes since the last entry.

#include <string>
#include <string_view>
#include <vector>

#include "builtins/services/notice_board.hpp"
#include "record/data_block.hpp"

namespace kv {

/// One entry: the heading, then the data path, the folder list, the list
/// index, the function code, the data path status and the notices, one a line.
std::string transcriptEntry(std::string_view heading, const DataBlock& block,
                            const std::vector<Notice>& notices);

}  // namespace kv

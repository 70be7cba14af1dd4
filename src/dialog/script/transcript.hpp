#pragma once
// The transcript of a scripted dialog: after each return, the step and what
// the dialog shows, so that a test or a person can follow the run.

#include <string>
#include <string_view>
#include <vector>

#include "dialog/script/script_player.hpp"
#include "modules/notice_board.hpp"

namespace kv {

/// "step 2: raise data-path (line 7)", "step 3: raise exit (end of script)",
/// "step 4: dialog error 4 (line 9): expected ...".
std::string transcriptHeading(int number, const ScriptStep& step, int dialogError);

/// One entry: the heading, then the data path, the folder list, the list
/// index, the function code, the data path status and the notices, one a line.
std::string transcriptEntry(std::string_view heading, const DataBlock& block,
                            const std::vector<Notice>& notices);

}  // namespace kv

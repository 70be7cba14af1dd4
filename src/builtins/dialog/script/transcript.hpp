#pragma once
// The transcript of a scripted dialog: after each return, the step and what
// the dialog shows, so that a test or a person can follow the run.

#include <string>
#include <string_view>
#include <vector>

#include "builtins/dialog/script/script_player.hpp"
#include "builtins/dialog/logic/transcript_entry.hpp"

namespace kv {

/// "step 2: raise data-path (line 7)", "step 3: raise exit (end of script)",
/// "step 4: dialog error 4 (line 9): expected ...".
std::string transcriptHeading(int number, const ScriptStep& step, int dialogError);

}  // namespace kv

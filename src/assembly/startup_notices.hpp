#pragma once
// Where a run's start-up notices go. They wait for the built-in dialog's
// first turn, where the clerk looks; that dialog takes them, or sends them
// to standard error when it cannot open. A site's own dialog program shows
// no notices of ours: the moment it is called they go to standard error, as
// they did before any dialog showed them, so that one that ends the process
// (exit, a COBOL STOP RUN) loses none; and our window, if it showed while
// the shell started, goes.

#include "host/runtime/program_runtime.hpp"
#include "builtins/services/notice_board.hpp"

namespace kv {

/// From now on, notices wait for the dialog while `programs` runs the
/// built-in one. Both must outlive the run.
void holdNoticesForTheDialog(ProgramRuntime& programs, NoticeBoard& notices);

}  // namespace kv

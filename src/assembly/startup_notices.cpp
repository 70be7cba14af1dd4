#include "assembly/startup_notices.hpp"

#include "builtins/dialog/interactive_dialog.hpp"
#include "record/suite_names.hpp"

namespace kv {

void holdNoticesForTheDialog(ProgramRuntime& programs, NoticeBoard& notices) {
    notices.holdForDialog();
    programs.watchCalls([&notices](std::string_view name, bool builtin) {
        if (name != suite::kDialog || builtin) return;
        notices.withoutDialog();
        withdrawInteractiveDialogAhead();  // a site's dialog shows, not ours
    });
}

}  // namespace kv

#include "assembly/startup_notices.hpp"

#include "record/suite_names.hpp"

namespace kv {

void holdNoticesForTheDialog(ProgramRuntime& programs, NoticeBoard& notices) {
    notices.holdForDialog();
    programs.watchCalls([&notices](std::string_view name, bool builtin) {
        if (name == suite::kDialog && !builtin) notices.withoutDialog();
    });
}

}  // namespace kv

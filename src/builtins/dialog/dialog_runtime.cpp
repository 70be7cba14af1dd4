#include "builtins/dialog/dialog_runtime.hpp"

#include "builtins/dialog/script/scripted_dialog.hpp"
#include "builtins/dialog/interactive_dialog.hpp"
#include "builtins/services/block_check.hpp"
#include "record/control_block.hpp"

namespace kv {

namespace {

/// Dialog error code when there is neither a script nor a usable terminal.
constexpr int kNoTerminalError = 1;

/// Reports a dialog failure at once instead of waiting for input nobody can give.
class UnavailableDialog : public Program {
public:
    explicit UnavailableDialog(Console& console) : console_(console) {}
    int call(BlockList blocks) override {
        if (!hasBlocks(blocks, 2)) return kMissingBlocks;
        console_.diagnostic("kvshell: " + noInteractiveDialogReason() +
                            ", and KV_DIALOG_SCRIPT names no script.");
        static_cast<ControlBlock*>(blocks[0])->dialogErrorCode.setValue(kNoTerminalError);
        return kNoTerminalError;
    }

private:
    Console& console_;
};

}  // namespace

std::unique_ptr<Program> makeDialogRuntime(BuiltinContext& context) {
    if (context.variables.dialogScript) {
        context.notices.withoutDialog();  // a script's runs say everything on standard error
        return makeScriptedDialog(context, *context.variables.dialogScript);
    }
    if (auto interactive = makeInteractiveDialog(context)) return interactive;
    context.notices.withoutDialog();
    return std::make_unique<UnavailableDialog>(context.host.console);
}

}  // namespace kv

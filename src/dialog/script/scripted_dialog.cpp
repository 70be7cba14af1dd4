#include "dialog/script/scripted_dialog.hpp"

namespace kv {

// Placeholder until the scripted dialog is written: raises the exit request.
std::unique_ptr<Program> makeScriptedDialog(BuiltinContext&, const std::filesystem::path&) {
    return std::make_unique<FunctionProgram>([](BlockList blocks) {
        static_cast<char*>(blocks[1])[0] = '1';
        return 0;
    });
}

}  // namespace kv

#include "modules/message_panel.hpp"

namespace kv {

// Placeholder until the module is written: answers 0 and does nothing.
std::unique_ptr<Program> makeMessagePanel(BuiltinContext&) {
    return std::make_unique<FunctionProgram>([](BlockList) { return 0; });
}

}  // namespace kv

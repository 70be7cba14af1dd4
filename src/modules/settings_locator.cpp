#include "modules/settings_locator.hpp"

namespace kv {

// Placeholder until the module is written: answers 0 and does nothing.
std::unique_ptr<Program> makeSettingsLocator(BuiltinContext&) {
    return std::make_unique<FunctionProgram>([](BlockList) { return 0; });
}

}  // namespace kv

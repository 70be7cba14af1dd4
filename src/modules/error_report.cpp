#include "modules/error_report.hpp"

namespace kv {

// Placeholder until the module is written: answers 0 and does nothing.
std::unique_ptr<Program> makeErrorReport(BuiltinContext&) {
    return std::make_unique<FunctionProgram>([](BlockList) { return 0; });
}

}  // namespace kv

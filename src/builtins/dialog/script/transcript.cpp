#include "builtins/dialog/script/transcript.hpp"

namespace kv {

std::string transcriptHeading(int number, const ScriptStep& step, int dialogError) {
    std::string heading = "step " + std::to_string(number) + ": ";
    switch (step.kind) {
        case ScriptStep::Kind::Raised:
            return heading + "raise " + std::string(step.request->name) + " (line " +
                   std::to_string(step.line) + ")";
        case ScriptStep::Kind::Ended:
            return heading + "raise " + std::string(step.request->name) + " (end of script)";
        case ScriptStep::Kind::Failed:
            break;
    }
    return heading + "dialog error " + std::to_string(dialogError) + " (line " + std::to_string(step.line) +
           "): " + step.failure;
}

}  // namespace kv

#include "builtins/dialog/terminal/terminal_traits.hpp"

namespace kv::dialog {

std::string terminalTraits(const TerminalFacts& facts, bool noTerminalHere) {
    // The description's count, for the clerks' terminals of that TERM, also
    // where this run has no terminal of its own.
    const std::string colours = facts.coloursRefused ? std::string("no colours (NO_COLOR is set)")
                                : facts.describedColours >= 8
                                    ? std::to_string(facts.describedColours) + " colours"
                                    : std::string("no colours");
    return ", " + colours + (noTerminalHere ? ", no terminal" : "");
}

}  // namespace kv::dialog

#pragma once
// Plays a parsed dialog script on the data block, one dialog return a call.

#include <string>
#include <vector>

#include "builtins/dialog/script/script_parser.hpp"

namespace kv {

struct ScriptStep {
    enum class Kind {
        Raised,  ///< a raise line: its request is raised
        Ended,   ///< no more lines: the exit request is raised
        Failed,  ///< an expect or select line did not hold: nothing is raised
    };
    Kind kind;
    const ScriptRequest* request = nullptr;  ///< the raised request (Raised, Ended)
    int line = 0;                            ///< the raise or failing line; 0 when Ended
    std::string failure;                     ///< why, when Failed
};

class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptLine> lines) : lines_(std::move(lines)) {}

    /// Lowers the flag raised by the previous step (the shell never lowers
    /// one), then runs the lines up to the next raise and raises its flag.
    ScriptStep next(DataBlock& block);

private:
    /// Applies a set, expect or select line; why it failed, or empty.
    std::string apply(const ScriptLine& line, DataBlock& block) const;

    std::vector<ScriptLine> lines_;
    std::size_t position_ = 0;
    const ScriptRequest* raised_ = nullptr;
};

}  // namespace kv

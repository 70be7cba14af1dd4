/*
 * Probes the terminal at each call and stores the result as bits in the caller's first block, once
 * the block guard has passed.
 */
#include "builtins/services/environment_check.hpp"

#include "builtins/services/block_check.hpp"
#include "host/system/terminal_probe.hpp"
#include "record/settings_file_blocks.hpp"

namespace kv {

std::uint16_t environmentValue(const TerminalFacts& facts) {
    std::uint16_t value = 0;
    if (facts.terminals) value |= kTerminalBit;
    // Colours without a terminal are dropped, so the value is 0, 1 or 3 and never 2.
    if (facts.terminals && facts.colours) value |= kColourBit;
    return value;
}

std::unique_ptr<Program> makeEnvironmentCheck(BuiltinContext&) {
    return std::make_unique<FunctionProgram>([](BlockList blocks) {
        if (!hasBlocks(blocks, 1)) return kMissingBlocks;
        static_cast<EnvironmentValue*>(blocks[0])->setValue(environmentValue(probeTerminal()));
        return 0;
    });
}

}  // namespace kv

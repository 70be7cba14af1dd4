/*
 * Makes a program that posts the text of the caller's first block as a message notice and only
 * reads the block.
 */
#include "builtins/services/message_panel.hpp"

#include "builtins/services/block_check.hpp"
#include "builtins/services/notice_texts.hpp"
#include "record/report_blocks.hpp"

namespace kv {

std::unique_ptr<Program> makeMessagePanel(BuiltinContext& context) {
    // Holds a reference to the context, which must outlive the program.
    return std::make_unique<FunctionProgram>([&context](BlockList blocks) {
        if (!hasBlocks(blocks, 1)) return kMissingBlocks;
        context.notices.post(messageNotice(*static_cast<const MessagePanelBlock*>(blocks[0])));
        return 0;
    });
}

}  // namespace kv

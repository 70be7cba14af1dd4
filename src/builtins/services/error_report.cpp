/*
 * Makes a program that turns the caller's error block and the host's failure detail, read at the
 * time of the call, into a notice on the board.
 */
#include "builtins/services/error_report.hpp"

#include "builtins/services/block_check.hpp"
#include "builtins/services/notice_texts.hpp"
#include "record/report_blocks.hpp"

namespace kv {

std::unique_ptr<Program> makeErrorReport(BuiltinContext& context) {
    // The context is held by reference and must outlive the program.
    return std::make_unique<FunctionProgram>([&context](BlockList blocks) {
        if (!hasBlocks(blocks, 1)) return kMissingBlocks;
        context.notices.post(
            errorNotice(*static_cast<const ErrorReportBlock*>(blocks[0]), context.host.failureDetail.text()));
        return 0;
    });
}

}  // namespace kv

/*
 * Turns the flags a dialog return raised into one piece of work. dispatchRequest walks the table
 * from the top, runs the first row whose flag is up and tells the loop how to go on. Other flags
 * raised in the same return are not looked at, so the row order is the priority between requests.
 */
#include "shell/loop/dispatch_table.hpp"

#include "shell/folders/data_path_change.hpp"
#include "shell/folders/folder_steps.hpp"
#include "shell/folders/scan.hpp"
#include "shell/folders/folder_opening.hpp"
#include "shell/launch/request_launches.hpp"
#include "shell/loop/loop_requests.hpp"

namespace kv {

// The size must match the rows: with too few, the array would end in rows whose null flag pointer
// dispatchRequest would follow. Exit stands third, so a document output or number copy raised with
// it goes first.
const std::array<DispatchRow, 22> kDispatchTable = {{
    {&DataBlock::documentRequest, documentOutput, nullptr, Then::Reset},
    {&DataBlock::numberCopyRequest, numberCopy, nullptr, Then::Reset},
    {&DataBlock::exitRequest, nullptr, nullptr, Then::Leave},
    {&DataBlock::folderListRequest, scanDataFolders, nullptr, Then::Reset},
    {&DataBlock::newFolderRequest, createFolder, setUpFolder, Then::Reset},
    {&DataBlock::removeFolderRequest, removeFolder, nullptr, Then::Reset},
    {&DataBlock::openFolderRequest, selectAndSignOn, runOpenedFolder, Then::Reset},
    {&DataBlock::pickRunRequest, launchPickRun, nullptr, Then::Reset},
    {&DataBlock::postOutRequest, launchPostOut, nullptr, Then::Reset},
    {&DataBlock::postTotRequest, launchPostTot, nullptr, Then::Reset},
    {&DataBlock::personnelRequest, launchPersonnel, nullptr, Then::Reset},
    {&DataBlock::auxMenuRequest, launchAuxMenu, nullptr, Then::Reset},
    {&DataBlock::transferRequest6, transferStep, nullptr, Then::Reset},
    {&DataBlock::transferRequest4, transferStep, nullptr, Then::Reset},
    {&DataBlock::transferRequest5, transferStep, nullptr, Then::Reset},
    {&DataBlock::transferRequest1, transferStep, nullptr, Then::Reset},
    {&DataBlock::transferRequest2, transferStep, nullptr, Then::Reset},
    {&DataBlock::transferRequest3, transferStep, nullptr, Then::Reset},
    {&DataBlock::dataPathRequest, dataPathFill, nullptr, Then::Reset},
    {&DataBlock::pathChangeRequest, changeDataPath, nullptr, Then::Reset},
    {&DataBlock::pdfToolRequest, pdfToolCheck, nullptr, Then::Back},
    {&DataBlock::kv1kv2Request, launchKv1kv2, nullptr, Then::Reset},
}};

Then dispatchRequest(Shell& shell) {
    for (const DispatchRow& row : kDispatchTable) {
        if (!(shell.record.data.*row.flag).raised()) continue;
        if (row.action) row.action(shell);
        // The loop lowers the go-back flag before each dialog call, so if it is up after this
        // step, the row's own action raised it.
        if (row.followUp) {
            // Only these two-step rows consult the go-back flag.
            if (shell.record.goBack.raised()) return Then::Back;
            row.followUp(shell);
        }
        return row.then;
    }
    // No flag with a row was up; the dialog is called again with a zeroed function code.
    return Then::Reset;
}

}  // namespace kv

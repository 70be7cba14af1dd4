#include "shell/loop/loop_requests.hpp"

#include "shell/folders/scan.hpp"
#include "shell/launch/request_launches.hpp"
#include "shell/context/module_calls.hpp"
#include "shell/context/program_folder.hpp"
#include "record/suite_names.hpp"

namespace kv {

void documentOutput(Shell& shell) { callAndUnload(shell, suite::kDocumentOutput, {}); }

void numberCopy(Shell& shell) {
    const Digits<10>& number = shell.record.data.dialogNumber;
    // A number that is not ten digits is not copied: the launch block keeps
    // only digits in its digit fields.
    if (number.value()) shell.record.launch.dialogNumber = number;
}

void dataPathFill(Shell& shell) { fillProgramFolder(shell.record, shell.record.data.dataPath); }

void pdfToolCheck(Shell& shell) {
    if (!callOptional(shell, suite::kPdfToolCheck, {&shell.record.toolCheck})) {
        shell.record.returnCode = 0;
        showMessage(shell, {"Error - PDFtk free download  site is not available."});
    }
    shell.host.programs.unload(suite::kPdfToolCheck);
}

void transferStep(Shell& shell) {
    scanDataFolders(shell);
    if (shell.record.errorReport.code.bytes[0] == '0') launchTransferMenu(shell);
}

}  // namespace kv

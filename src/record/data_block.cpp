#include "record/data_block.hpp"

namespace kv {

void DataBlock::clear() {
    fillBlock(*this, ' ');
    for (Flag* flag :
         {&exitRequest, &documentRequest, &pathChangeRequest, &dataPathRequest, &pdfToolRequest,
          &openFolderRequest, &folderListRequest, &newFolderRequest, &removeFolderRequest,
          &personnelRequest, &transferRequest1, &transferRequest2, &untestedFlag30442,
          &transferRequest3, &transferRequest4, &transferRequest5, &auxMenuRequest, &pickRunRequest,
          &postOutRequest, &postTotRequest, &transferRequest6, &kv1kv2Request, &numberCopyRequest})
        flag->lower();
    environmentCode.setValue(0);
    unused5.zero();
    unused7.zero();
    unused215.fill(0);
    for (auto& digit : unused223) digit.zero();
    folderCount.zero();
    currentYear.zero();
    functionCode.zero();
    dataPathStatus.zero();
    unused30347.zero();
    today.zero();
    listIndex.zero();
    dialogNumber.zero();
    unused30691.zero();
    unused30696.fill(0);
    unused30700.zero();
}

}  // namespace kv

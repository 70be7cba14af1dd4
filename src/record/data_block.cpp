/*
 * Puts the data block into its start state: blanks everywhere, then the flags, then the digit and
 * binary fields.
 */
#include "record/data_block.hpp"

namespace kv {

void DataBlock::clear() {
    fillBlock(*this, ' ');
    for (const RequestFlag& request : kRequestFlags) (this->*request.flag).lower();
    // Not in kRequestFlags, so the loop above does not reach it.
    untestedFlag30442.lower();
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

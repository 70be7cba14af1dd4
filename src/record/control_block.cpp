/*
 * Blanks the whole control block first, then overwrites the digit and binary fields, which must
 * not hold blanks.
 */
#include "record/control_block.hpp"

namespace kv {

void ControlBlock::clear() {
    fillBlock(*this, ' ');
    dataBlockVersion.zero();
    interfaceVersion.zero();
    binary6.fill(0);
    digit24.zero();
    binary26.fill(0);
    dialogErrorCode.setValue(0);
    binary42.fill(0);
    binary54.fill(0);
    binary64.fill(0);
    digits66.zero();
}

}  // namespace kv

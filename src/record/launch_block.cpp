/*
 * Blanks the whole launch block first, then zeroes its digit fields, which the fill would
 * otherwise overwrite.
 */
#include "record/launch_block.hpp"

namespace kv {

void LaunchBlock::reset() {
    fillBlock(*this, ' ');
    accessLevel.zero();
    functionCode.zero();
    yearField.zero();
    free481.zero();
    free482.zero();
    dialogNumber.zero();
    free645.zero();
}

}  // namespace kv

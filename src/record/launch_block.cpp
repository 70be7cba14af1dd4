#include "record/launch_block.hpp"

namespace kv {

void LaunchBlock::reset() {
    fillBlock(*this, ' ');
    accessLevel.zero();
    functionCode.zero();
    yearField.zero();
    unused481.zero();
    unused482.zero();
    dialogNumber.zero();
    unused645.zero();
}

}  // namespace kv

#pragma once
// The request dispatch table, in the order the request flags are tested.

#include <array>

#include "record/data_block.hpp"
#include "shell/context/shell.hpp"

namespace kv {

using Step = void (*)(Shell&);

/// What follows a row's action.
enum class Then {
    Reset,  ///< dispatch reset, then the dialog again
    Back,   ///< the dialog again at once; the function code keeps its value
    Leave,  ///< leave the loop: shutdown
};

struct DispatchRow {
    Flag DataBlock::*flag;
    Step action;    ///< may be null: nothing to do
    Step followUp;  ///< runs only when the action left the go-back flag "0"
    Then then;
};

extern const std::array<DispatchRow, 22> kDispatchTable;

/// Performs the row of the first raised flag; what follows it.
Then dispatchRequest(Shell& shell);

}  // namespace kv

#include "folders/data_path_change.hpp"

namespace kv {

// Placeholders until the steps are written.
void changeDataPath(Shell&) {}

}  // namespace kv

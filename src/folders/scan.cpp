#include "folders/scan.hpp"

namespace kv {

// Placeholders until the steps are written.
void scanDataFolders(Shell&) {}

}  // namespace kv

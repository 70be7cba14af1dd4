#include "launch/folder_opening.hpp"

namespace kv {

// Placeholders until the steps are written.
void selectAndSignOn(Shell&) {}
void runOpenedFolder(Shell&) {}

}  // namespace kv

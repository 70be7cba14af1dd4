#include "folders/folder_steps.hpp"

namespace kv {

// Placeholders until the steps are written.
void createFolder(Shell&) {}
void setUpFolder(Shell&) {}
void removeFolder(Shell&) {}
void prepareSignOn(Shell&) {}

}  // namespace kv

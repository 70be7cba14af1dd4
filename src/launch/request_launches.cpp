#include "launch/request_launches.hpp"

namespace kv {

// Placeholders until the steps are written.
void launchPickRun(Shell&) {}
void launchPostOut(Shell&) {}
void launchPostTot(Shell&) {}
void launchTransferMenu(Shell&) {}
void launchKv1kv2(Shell&) {}
void launchAuxMenu(Shell&) {}
void launchPersonnel(Shell&) {}

}  // namespace kv

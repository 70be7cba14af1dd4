#include "host/runtime/kv_call.hpp"

#include <cstring>

#include "kv_program.h"

namespace kv {

namespace {

// The one global of the run-time: a C function called from a loaded program
// has no other way to reach the run-time that loaded it.
Programs* callTarget = nullptr;

}  // namespace

CallTargetRegistration::CallTargetRegistration(Programs& programs) : previous_(callTarget) {
    callTarget = &programs;
}

CallTargetRegistration::~CallTargetRegistration() { callTarget = previous_; }

}  // namespace kv

extern "C" int kv_call(const char* name, int count, void** blocks, int* found) {
    kv::CallOutcome outcome;
    const bool blocksValid = count == 0 || (count > 0 && blocks != nullptr);
    if (kv::callTarget != nullptr && name != nullptr && blocksValid)
        outcome = kv::callTarget->call(name, kv::BlockList(blocks, static_cast<std::size_t>(count)));
    if (found != nullptr) *found = outcome.found ? 1 : 0;
    return outcome.found ? outcome.value : 0;
}

extern "C" void kv_cancel(const char* name) {
    if (kv::callTarget != nullptr && name != nullptr) kv::callTarget->unload(name);
}

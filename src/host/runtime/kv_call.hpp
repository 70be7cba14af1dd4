#pragma once
// The run-time that kv_call and kv_cancel (include/kv_program.h) reach: the
// C functions that programs loaded by kvshell use to call their siblings.

#include "host/host.hpp"

namespace kv {

/// Makes `programs` the target of kv_call and kv_cancel while it lives, and
/// restores the previous target after; set once by the real process
/// (assembly/real_process.hpp) and by tests.
class CallTargetRegistration {
public:
    explicit CallTargetRegistration(Programs& programs);
    ~CallTargetRegistration();
    CallTargetRegistration(const CallTargetRegistration&) = delete;
    CallTargetRegistration& operator=(const CallTargetRegistration&) = delete;

private:
    Programs* previous_;
};

}  // namespace kv

#pragma once
// What every step of the shell works on: the one working record and the host.

#include "host/host.hpp"
#include "record/working_record.hpp"

namespace kv {

struct Shell {
    WorkingRecord& record;
    Host& host;
};

}  // namespace kv

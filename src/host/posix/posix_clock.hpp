#pragma once
// The current date and time from the host's clock, in local time.

#include <ctime>
#include <string>

#include "host/host.hpp"

namespace kv {

class PosixClock : public Clock {
public:
    std::string now() override;
};


}  // namespace kv

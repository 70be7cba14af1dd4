#pragma once
// The current date and time from the system's clock, in local time; defined
// in posix/clock.cpp and windows/clock.cpp.

#include <string>

#include "host/host.hpp"

namespace kv {

class SystemClock : public Clock {
public:
    std::string now() override;
};

}  // namespace kv

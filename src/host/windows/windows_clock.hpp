#pragma once
// The current date and time from the Windows clock, in local time.

#include <string>

#include "host/host.hpp"

namespace kv {

class WindowsClock : public Clock {
public:
    std::string now() override;
};

}  // namespace kv

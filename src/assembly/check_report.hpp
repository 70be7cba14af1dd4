#pragma once
// The start check's report, as a person reads it (one line a finding) and as
// a script reads it (JSON).

#include <string>

#include "assembly/start_check.hpp"

namespace kv {

std::string reportText(const CheckReport& report);
std::string reportJson(const CheckReport& report);

}  // namespace kv

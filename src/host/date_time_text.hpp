#pragma once
// The clock's answer as the shell's blocks hold it.

#include <ctime>
#include <string>

namespace kv {

/// YYYYMMDDhhmmsscc and the offset from UTC (+hhmm or -hhmm): 21 characters.
std::string formatDateTime(const std::tm& local, int hundredths, long utcOffsetSeconds);

}  // namespace kv

/*
 * Formats the real-time clock as local time, with hundredths of a second (0 to 99) and the offset
 * from UTC.
 */
#include "host/system/clock.hpp"

#include <time.h>

#include "host/date_time_text.hpp"

namespace kv {

std::string SystemClock::now() {
    timespec time{};
    clock_gettime(CLOCK_REALTIME, &time);
    std::tm local{};
    localtime_r(&time.tv_sec, &local);
    return formatDateTime(local, static_cast<int>(time.tv_nsec / 10'000'000), local.tm_gmtoff);
}

}  // namespace kv

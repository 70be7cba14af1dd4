#include "host/date_time_text.hpp"

#include <cstdio>
#include <cstdlib>

namespace kv {

std::string formatDateTime(const std::tm& local, int hundredths, long utcOffsetSeconds) {
    const long offsetMinutes = std::labs(utcOffsetSeconds) / 60;
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d%02d%c%02ld%02ld", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  hundredths % 100, utcOffsetSeconds < 0 ? '-' : '+', offsetMinutes / 60 % 100,
                  offsetMinutes % 60);
    return text;
}

}  // namespace kv

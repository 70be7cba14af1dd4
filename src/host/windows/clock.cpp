#include "host/system/clock.hpp"

#include <windows.h>

#include <ctime>

#include "host/date_time_text.hpp"

namespace kv {

namespace {

/// Minutes to add to local time to reach UTC, as Windows counts its bias.
long biasMinutes() {
    TIME_ZONE_INFORMATION zone{};
    const DWORD which = ::GetTimeZoneInformation(&zone);
    long bias = zone.Bias;
    if (which == TIME_ZONE_ID_DAYLIGHT) bias += zone.DaylightBias;
    if (which == TIME_ZONE_ID_STANDARD) bias += zone.StandardBias;
    return bias;
}

}  // namespace

std::string SystemClock::now() {
    SYSTEMTIME local{};
    ::GetLocalTime(&local);
    std::tm time{};
    time.tm_year = local.wYear - 1900;
    time.tm_mon = local.wMonth - 1;
    time.tm_mday = local.wDay;
    time.tm_hour = local.wHour;
    time.tm_min = local.wMinute;
    time.tm_sec = local.wSecond;
    return formatDateTime(time, local.wMilliseconds / 10, -biasMinutes() * 60);
}

}  // namespace kv

/*
 * Reads the operating system's time as local calendar fields, and finds the UTC offset that
 * applies at a given local time.
 */
#include "engine/core/DeviceClock.h"

#include <chrono>
#include <ctime>

namespace engine {

DateTime SystemClock::now() const {
    using namespace std::chrono;
    auto tp = system_clock::now();
    std::time_t secs = system_clock::to_time_t(tp);
    int ms = static_cast<int>(duration_cast<milliseconds>(tp.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&secs, &local);
    // tm counts years from 1900 and months from 0, and tm_gmtoff is in seconds.
    DateTime t{local.tm_year + 1900,
               local.tm_mon + 1,
               local.tm_mday,
               local.tm_hour,
               local.tm_min,
               local.tm_sec,
               ms,
               static_cast<int>(local.tm_gmtoff / 60)};
    return t;
}

int SystemClock::localOffsetMinutes(const DateTime& local) {
    std::tm tm{};
    tm.tm_year = local.year - 1900;
    tm.tm_mon = local.month - 1;
    tm.tm_mday = local.day;
    tm.tm_hour = local.hour;
    tm.tm_min = local.minute;
    tm.tm_sec = local.second;
    // A negative flag makes mktime work out for itself whether daylight saving time applies.
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    // mktime reports failure as -1; the offset then falls back to 0.
    if (t == static_cast<std::time_t>(-1)) return 0;
    std::tm back{};
    localtime_r(&t, &back);
    return static_cast<int>(back.tm_gmtoff / 60);
}

} // namespace engine

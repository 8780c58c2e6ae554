/*
 * Turns calendar fields into one count of local milliseconds and back, so that date arithmetic is
 * plain integer addition. Adding seconds goes through that count and rebuilds the fields, which
 * carries overflow into minutes, days and years. The offset from UTC travels beside the fields and
 * does not enter the conversion. Text is read in one fixed 19-character form, and a failed check
 * returns nothing.
 */
#include "engine/core/DateTime.h"

#include <charconv>
#include <cstdio>

namespace engine {

namespace {
// Days from 1970-01-01 to a proleptic Gregorian date, and back (H. Hinnant's algorithms).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Counting years from March puts the leap day at the end of the year. 1970-01-01 becomes year
    // 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 * 146097 + 135080 - 719468 gives 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void civilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted with the previous March-based year, so they get one year
    // back.
    y = static_cast<int>(yy + (m <= 2));
}

int64_t floorDiv(int64_t a, int64_t b) {
    // Rounds down where / rounds toward zero: -1 ms over 86400000 gives day -1 and leaves 86399999
    // ms, which is 23:59:59.999 on 1969-12-31.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
} // namespace

int64_t DateTime::localMillis() const {
    int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return ((days * 24 + hour) * 60 + minute) * 60000 + int64_t(second) * 1000 + millisecond;
}

DateTime DateTime::fromLocalMillis(int64_t ms, int utcOffsetMinutes) {
    DateTime t;
    int64_t days = floorDiv(ms, 86400000);
    int64_t rest = ms - days * 86400000;
    civilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600000);
    t.minute = static_cast<int>(rest / 60000 % 60);
    t.second = static_cast<int>(rest / 1000 % 60);
    t.millisecond = static_cast<int>(rest % 1000);
    t.utcOffsetMinutes = utcOffsetMinutes;
    return t;
}

DateTime DateTime::addSeconds(double seconds) const {
    // The cast drops a fraction of a millisecond, toward zero.
    return fromLocalMillis(localMillis() + static_cast<int64_t>(seconds * 1000.0), utcOffsetMinutes);
}

int DateTime::dayOfWeek() const {
    int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // The remainder lies in -6..6, so adding 11 keeps it positive: day 0 gives 4, day -1 gives 10
    // % 7 = 3.
    return static_cast<int>(((days % 7) + 11) % 7); // 1970-01-01 was a Thursday
}

std::string DateTime::toLocalString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

std::optional<DateTime> DateTime::parseLocal(std::string_view s, int utcOffsetMinutes) {
    // Exactly YYYY-MM-DDTHH:MM:SS.
    if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':')
        return std::nullopt;
    // The end pointer must match too, since from_chars reads "1x" as 1 and stops early without an
    // error.
    auto num = [&](size_t pos, size_t len, int& out) {
        auto r = std::from_chars(s.data() + pos, s.data() + pos + len, out);
        return r.ec == std::errc{} && r.ptr == s.data() + pos + len;
    };
    DateTime t;
    t.utcOffsetMinutes = utcOffsetMinutes;
    if (!num(0, 4, t.year) || !num(5, 2, t.month) || !num(8, 2, t.day) || !num(11, 2, t.hour) ||
        !num(14, 2, t.minute) || !num(17, 2, t.second))
        return std::nullopt;
    // February allows 29 here, and the leap test refuses it in ordinary years (1900 refused, 2000
    // accepted). The month's range is tested before it indexes this table.
    static const int monthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (t.year % 4 == 0 && t.year % 100 != 0) || t.year % 400 == 0;
    // Year 0 does not exist in the calendar (nor in the save files' dates and slot names).
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > monthDays[t.month - 1] ||
        (t.month == 2 && t.day == 29 && !leap) || t.hour > 23 || t.minute > 59 || t.second > 59)
        return std::nullopt;
    return t;
}

} // namespace engine

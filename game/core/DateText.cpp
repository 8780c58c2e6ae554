/*
 * Turns save dates into text and back. parseSaveDate runs readDate, readTime and readOffset in
 * that order, the last two sharing one position in the text, and the first reason returned ends
 * the parse. A time with an offset is shifted to the device's local time. The minimum date is
 * handled apart in both directions, so that "never" survives writing and reading unchanged.
 */
#include "game/core/DateText.h"

#include <cstdio>

namespace game {

namespace {

// Takes exactly `count` digits, with no sign or spaces, and leaves `out` untouched on failure.
bool digits(std::string_view s, size_t pos, size_t count, int& out) {
    if (pos + count > s.size()) return false;
    int v = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        char c = s[i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

// `month` must be 1 to 12, since it indexes the table. 2000 gets 29 days in February by the 400
// rule; 1900 gets 28, as it divides by 100 but not by 400.
int daysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

std::optional<engine::DateTime> fail(std::string* why, const char* reason) {
    if (why) *why = reason;
    return std::nullopt;
}

// The steps of parseSaveDate. Each reads from `pos` on, moves it past what it read and returns
// why the text is wrong, or nullptr.

// "YYYY-MM-DD", an existing day.
const char* readDate(std::string_view s, engine::DateTime& t) {
    // The length test has to stand before s[4] and s[7] are read; the chain stops at the first
    // part that fails.
    if (!digits(s, 0, 4, t.year) || s.size() < 10 || s[4] != '-' || !digits(s, 5, 2, t.month) ||
        s[7] != '-' || !digits(s, 8, 2, t.day))
        return "not an ISO 8601 date";
    // The month is known to be valid before daysInMonth is called with it. "2023-02-29" ends here,
    // since that February has 28 days.
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > daysInMonth(t.year, t.month))
        return "the date does not exist";
    return nullptr;
}

// ".f" to ".fffffff": the milliseconds (later digits are dropped).
const char* readFraction(std::string_view s, size_t& pos, int& millisecond) {
    ++pos;
    size_t start = pos;
    int ms = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
        if (pos - start < 3) ms = ms * 10 + (s[pos] - '0');
        ++pos;
    }
    size_t count = pos - start;
    if (count == 0 || count > 7) return "a fraction of a second has 1 to 7 digits";
    // Pads short fractions to milliseconds: ".5" gives 5, then 50, then 500. ".1234567" has kept
    // 123 and needs no padding.
    for (size_t i = count; i < 3; ++i)
        ms *= 10;
    millisecond = ms;
    return nullptr;
}

// "hh:mm", "hh:mm:ss", each with an optional fraction of a second.
const char* readTime(std::string_view s, size_t& pos, engine::DateTime& t) {
    if (!digits(s, pos, 2, t.hour) || pos + 2 >= s.size() || s[pos + 2] != ':' ||
        !digits(s, pos + 3, 2, t.minute))
        return "not an ISO 8601 time";
    pos += 5;
    if (pos < s.size() && s[pos] == ':') {
        if (!digits(s, pos + 1, 2, t.second)) return "not an ISO 8601 time";
        pos += 3;
    }
    // Hour 24 and a leap second written as 60 are refused here.
    if (t.hour > 23 || t.minute > 59 || t.second > 59) return "the time does not exist";
    if (pos < s.size() && s[pos] == '.') return readFraction(s, pos, t.millisecond);
    return nullptr;
}

// "Z", "+hh", "+hhmm" or "+hh:mm" (or "-"), in minutes east of UTC; nothing leaves `offset` empty.
const char* readOffset(std::string_view s, size_t& pos, std::optional<int>& offset) {
    if (pos >= s.size()) return nullptr;
    if (s[pos] == 'Z') {
        offset = 0;
        ++pos;
        return nullptr;
    }
    // `pos` stays where it is, so parseSaveDate sees that text is left over and reports it.
    if (s[pos] != '+' && s[pos] != '-') return nullptr;
    int sign = s[pos] == '-' ? -1 : 1;
    int oh = 0, om = 0;
    if (!digits(s, pos + 1, 2, oh)) return "not a UTC offset";
    pos += 3;
    if (pos < s.size() && s[pos] == ':') ++pos;
    if (pos < s.size()) {
        if (!digits(s, pos, 2, om)) return "not a UTC offset";
        pos += 2;
    }
    if (oh > 14 || om > 59) return "the UTC offset is out of range";
    // "-0530" gives -(5 * 60 + 30) = -330.
    offset = sign * (oh * 60 + om);
    return nullptr;
}

} // namespace

bool isMinimumDate(const engine::DateTime& d) {
    return d.year == 1 && d.month == 1 && d.day == 1 && d.hour == 0 && d.minute == 0 && d.second == 0 &&
           d.millisecond == 0;
}

std::string formatSaveDate(const engine::DateTime& d) {
    char buf[64];
    if (isMinimumDate(d)) return "0001-01-01T00:00:00";
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", d.year, d.month, d.day, d.hour,
                          d.minute, d.second);
    std::string out(buf, static_cast<size_t>(n));
    if (d.millisecond > 0) {
        std::snprintf(buf, sizeof buf, ".%03d", d.millisecond);
        std::string fraction(buf);
        // The loop ends because a millisecond value above 0 has a nonzero digit: 250 is written as
        // ".25", 25 as ".025".
        while (fraction.back() == '0')
            fraction.pop_back();
        out += fraction;
    }
    int off = d.utcOffsetMinutes;
    char sign = off < 0 ? '-' : '+';
    // The sign comes off first because division and remainder would both keep it: -330 becomes 330
    // and is written as "-05:30".
    if (off < 0) off = -off;
    std::snprintf(buf, sizeof buf, "%c%02d:%02d", sign, off / 60, off % 60);
    out += buf;
    return out;
}

std::optional<engine::DateTime> parseSaveDate(std::string_view s, int deviceOffset, std::string* why) {
    engine::DateTime t;
    if (const char* wrong = readDate(s, t)) return fail(why, wrong);
    size_t pos = 10;
    std::optional<int> offset;
    if (pos < s.size()) {
        if (s[pos] != 'T' && s[pos] != ' ') return fail(why, "unexpected text after the date");
        ++pos;
        if (const char* wrong = readTime(s, pos, t)) return fail(why, wrong);
        if (const char* wrong = readOffset(s, pos, offset)) return fail(why, wrong);
        if (pos != s.size()) return fail(why, "unexpected text after the time");
    }
    if (isMinimumDate(t) && !offset) return minimumDate();
    if (!offset) {
        t.utcOffsetMinutes = deviceOffset;
        return t;
    }
    t.utcOffsetMinutes = *offset;
    // utcMillis relies on the text's own offset, set just above. "2024-05-01T23:30:00Z" on a
    // device 480 minutes east of UTC becomes 07:30 on May 2.
    int64_t local = t.utcMillis() + int64_t(deviceOffset) * 60000;
    auto moved = engine::DateTime::fromLocalMillis(local, deviceOffset);
    // "0001-01-01T00:00:00Z" on a device west of UTC would fall before year 1, so it is read as
    // "never".
    if (moved.year < 1 || isMinimumDate(moved)) return minimumDate(); // nothing lies before "never"
    if (moved.year > 9999) return fail(why, "the date is past year 9999");
    return moved;
}

} // namespace game

/*
 * Turns a number of seconds into label text: the formatters cut their input to whole seconds first
 * and split those by integer division, so a part unit is dropped.
 */
#include "game/time/CountdownText.h"

#include <cmath>

namespace game::countdown_text {

namespace {
// Whole seconds, truncated towards zero; a negative time reads as nothing left.
long long wholeSeconds(double seconds) {
    return seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
}
} // namespace

std::string minutesSeconds(double seconds) {
    long long s = wholeSeconds(seconds);
    return std::to_string(s / 60) + "分" + std::to_string(s % 60) + "秒";
}

std::string hoursMinutes(double seconds) {
    long long s = wholeSeconds(seconds);
    std::string minutes = std::to_string((s % 3600) / 60) + "分";
    if (s >= 3600) return std::to_string(s / 3600) + "小时" + minutes;
    return minutes;
}

std::string shortWait(double seconds) {
    // The limit is compared before truncation: 60 reads "60秒", while 60.5 already goes to
    // hoursMinutes and reads "1分".
    if (seconds <= 60) return std::to_string(wholeSeconds(seconds)) + "秒";
    return hoursMinutes(seconds);
}

double remainingSeconds(const engine::DateTime& now, const engine::DateTime& start, double fullSeconds) {
    return fullSeconds - now.secondsSince(start);
}

} // namespace game::countdown_text

// The text of the game's timer labels, in the player's language, and the time left of a timer
// that runs on the device clock. Whole units are truncated, never rounded: a label never
// promises less waiting than there is left.
//
//   seconds left   minutesSeconds   hoursMinutes   shortWait
//   120            2分0秒           2分            2分
//   61             1分1秒           1分            1分
//   59.9           0分59秒          0分            59秒
//   3600           60分0秒          1小时0分       1小时0分
//   7230           120分30秒        2小时0分       2小时0分
#pragma once

#include "engine/core/DateTime.h"

#include <string>

namespace game::countdown_text {

// "{m}分{s}秒": whole minutes, then the whole seconds left over (the count-down label).
std::string minutesSeconds(double seconds);
// "{h}小时{m}分" from an hour on, else "{m}分" (the shop's refresh label).
std::string hoursMinutes(double seconds);
// "{s}秒" up to a minute, else as hoursMinutes (the scoop button's label).
std::string shortWait(double seconds);

// Seconds left of a timer of `fullSeconds` started at `start`, by the device clock `now`. It
// may be negative (the timer is due) or above fullSeconds (the clock was set back).
double remainingSeconds(const engine::DateTime& now, const engine::DateTime& start, double fullSeconds);

} // namespace game::countdown_text

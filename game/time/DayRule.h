// The one day/night rule of the game: day is local hours 6 to 17 of the device clock, night the
// rest (06:00 and 17:59 are day, 18:00 and 05:59 night). The clock, the lights and the shop's
// display lamps all read it from here.
#pragma once

namespace game {

constexpr int kDayStartsAtHour = 6;
constexpr int kNightStartsAtHour = 18;

constexpr bool isDayHour(int hour) {
    return hour >= kDayStartsAtHour && hour < kNightStartsAtHour;
}

} // namespace game

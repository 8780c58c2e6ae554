// Setting the device clock from flags, scripts and tests. A device clock that is set stays
// a ManualClock from then on and runs with game (unscaled) time.
#pragma once

#include "engine/core/DateTime.h"

namespace engine {

class Engine;

// `local`'s wall-clock fields with this machine's UTC offset at that time, as a phone set to
// that time would show it.
DateTime inLocalZone(const DateTime& local);

// Sets the engine's device clock to `local` (its offset is kept), replacing a system clock
// by a manual one.
void setDeviceClock(Engine& engine, const DateTime& local);

// Moves the device clock by `seconds` (negative: back), the same way.
void advanceDeviceClock(Engine& engine, double seconds);

} // namespace engine

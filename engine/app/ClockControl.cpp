/*
 * Both functions that change the device clock end in setDeviceClock, which sets an existing
 * ManualClock in place and otherwise swaps one in, so even advancing by 0 seconds replaces a
 * system clock.
 */
#include "engine/app/ClockControl.h"

#include "engine/core/Engine.h"

#include <memory>

namespace engine {

DateTime inLocalZone(const DateTime& local) {
    DateTime t = local;
    t.utcOffsetMinutes = SystemClock::localOffsetMinutes(local);
    return t;
}

void setDeviceClock(Engine& engine, const DateTime& local) {
    if (auto* manual = dynamic_cast<ManualClock*>(&engine.clock()))
        manual->set(local);
    else
        engine.setClock(std::make_unique<ManualClock>(local));
}

void advanceDeviceClock(Engine& engine, double seconds) {
    setDeviceClock(engine, engine.clock().now().addSeconds(seconds));
}

} // namespace engine

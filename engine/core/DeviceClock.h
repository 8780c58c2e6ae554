// The device's local clock. Game rules read "now" only through this, so tests and the
// --clock flag can set it; a manual clock then runs on with game (unscaled) time.
#pragma once

#include "engine/core/DateTime.h"

#include <cmath>

namespace engine {

class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual DateTime now() const = 0;
    // Called once per frame with the unscaled frame duration.
    virtual void advance(double /*seconds*/) {}
};

// The operating system's local time.
class SystemClock final : public DeviceClock {
public:
    DateTime now() const override;
    // The local UTC offset in minutes at the given local wall-clock time (this machine's zone).
    static int localOffsetMinutes(const DateTime& local);
};

// A clock that starts where it is told and advances with frames.
class ManualClock final : public DeviceClock {
public:
    explicit ManualClock(DateTime start)
        : now_(start) {}
    DateTime now() const override { return now_; }
    void advance(double seconds) override {
        carry_ += seconds;
        // Whole milliseconds only, so many small frames add up exactly.
        double whole = std::floor(carry_ * 1000.0 + 1e-6) / 1000.0;
        if (whole != 0) {
            now_ = now_.addSeconds(whole);
            carry_ -= whole;
        }
    }
    void set(DateTime t) {
        now_ = t;
        carry_ = 0;
    }

private:
    DateTime now_;
    double carry_ = 0;
};

} // namespace engine

// A network clock for tests whose "now" the test sets by hand: a jump is one assignment, and
// nothing before the first.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "game/time/NetworkTimeSource.h"

#include <optional>

namespace testing_support {

class SettableNetworkClock final : public engine::Component, public game::NetworkTimeSource {
    ENGINE_COMPONENT(SettableNetworkClock)
public:
    std::optional<engine::DateTime> now;
    ListenerId subscribeNetworkTime(Listener) override { return 1; }
    void unsubscribeNetworkTime(ListenerId) override {}
    std::optional<engine::DateTime> networkTime() const override { return now; }
    std::optional<engine::DateTime> currentTime() const override { return now; }
    void advance(double seconds) { now = now->addSeconds(seconds); }
};

} // namespace testing_support

// What the running clock label needs from the network clock: the fetched time, if any, and a
// notification each time a fetch ends (the clock falls back to the device clock when every
// attempt fails, and still notifies). The network clock component implements this next to
// being a component; the label finds it among the live scenes' components.
#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace game {

class NetworkTimeSource {
public:
    using Listener = std::function<void(const engine::DateTime&)>;
    using ListenerId = uint32_t;

    virtual ~NetworkTimeSource() = default;
    // Listeners run on the main loop; the id removes the listener again.
    virtual ListenerId subscribeNetworkTime(Listener listener) = 0;
    virtual void unsubscribeNetworkTime(ListenerId id) = 0;
    // The last fetched time, or nothing before the first fetch has ended.
    virtual std::optional<engine::DateTime> networkTime() const = 0;
};

} // namespace game

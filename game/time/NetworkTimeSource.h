// What the running clock label needs from the network clock: the fetched time, if any, and a
// notification each time a fetch ends (the clock falls back to the device clock when every
// attempt fails, and still notifies). The network clock component implements this next to
// being a component; the label finds it among the live scenes' components.
#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {
class Component;
class Engine;
} // namespace engine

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
    // Now by the network clock, for count-downs: the fetched time plus the real time since it
    // arrived (the device clock when the fetch fell back to it); nothing before the first fetch
    // has ended. A source that cannot run on gives its last fetched time.
    virtual std::optional<engine::DateTime> currentTime() const { return networkTime(); }
};

// The first live component implementing NetworkTimeSource, in every live scene (the network
// clock survives scene changes), or null. A search of every object: call it once, at Start.
engine::Component* findNetworkTimeSource(engine::Engine& engine);

} // namespace game

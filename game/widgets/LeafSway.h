// A decoration that sways about its starting rotation: swayAmount x sin(time x swaySpeed)
// degrees, with time the game's seconds since start (scaled: it rests under a modal panel).
// By default a sway of 10 degrees either way with a period of 2 pi seconds; at time 0 it shows
// its starting rotation.
#pragma once

#include "engine/core/Component.h"

namespace game {

class LeafSway final : public engine::Component {
    ENGINE_COMPONENT(LeafSway)
public:
    float swayAmount = 10;   // degrees
    float swaySpeed = 1;     // radians per second
    float startRotation = 0; // world z rotation at creation, degrees

    void Awake() override;
    void Update() override;
};

} // namespace game

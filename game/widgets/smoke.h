// A puff of smoke that removes itself: its animation calls disappear() at its end (an animator
// event named "disappear"), which destroys the puff's object. A puff whose animation never
// gets there (no animator, art still missing) goes after maxLifetime seconds of real time, so
// puffs never pile up in the house.
#pragma once

#include "engine/core/Component.h"

namespace game {

class smoke final : public engine::Component {
    ENGINE_COMPONENT(smoke)
public:
    float maxLifetime = 3; // seconds, real time; 0 or less: only the animation removes it

    smoke();
    void Start() override;
    // Destroys the puff's object (at the end of the frame).
    void disappear();
};

} // namespace game

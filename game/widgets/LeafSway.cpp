/*
 * Sets the angle afresh from the stored start rotation each frame, so rounding errors never add up
 * to drift.
 */
#include "game/widgets/LeafSway.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace game {

void LeafSway::Awake() {
    startRotation = transform().rotation();
}

void LeafSway::Update() {
    float turn = swayAmount * std::sin(static_cast<float>(time().time) * swaySpeed);
    transform().setRotation(startRotation + turn);
}

} // namespace game

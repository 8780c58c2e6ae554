/*
 * Destroys the grain's whole object, checked each frame, once it has fallen too low.
 */
#include "game/litter/shitSand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace game {

void shitSand::Update() {
    if (transform().localPosition().y < kLostBelow) engine::Destroy(&gameObject());
}

} // namespace game

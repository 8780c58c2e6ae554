/*
 * Moves two phantom pictures in circles and keeps a blur effect in step with this component's
 * enabled flag. Update computes both positions afresh from game time, so no angle is stored and
 * the motion stops when game time does.
 */
#include "game/cats/tail/GrandmaCameraController.h"

#include "engine/core/Time.h"
#include "engine/render/BlurEffect.h"

#include <cmath>

namespace game {

void GrandmaCameraController::Start() {
    blur_ = gameObject().getComponent<engine::BlurEffect>();
    if (!blur_) blur_ = gameObject().addComponent<engine::BlurEffect>();
    if (engine::BlurEffect* b = blur_.get()) {
        b->setStrength(blurSize);
        // OnEnable skips the blur while blur_ is still unset, so the enabled flag is copied here
        // once the effect exists.
        b->setEnabled(enabled());
    }
}

void GrandmaCameraController::OnEnable() {
    for (auto* o : {phantom1.get(), phantom2.get()})
        if (o) o->SetActive(true);
    if (engine::BlurEffect* b = blur_.get()) b->setEnabled(true);
}

void GrandmaCameraController::OnDisable() {
    if (engine::BlurEffect* b = blur_.get()) b->setEnabled(false);
}

void GrandmaCameraController::circle(engine::GameObject* phantom, engine::GameObject* centre, float angle) {
    if (!phantom || !centre) return;
    engine::Vec3 c = centre->transform().position();
    engine::Vec3 at = phantom->transform().position();
    phantom->transform().setPosition({c.x + radius * std::cos(angle), c.y + radius * std::sin(angle), at.z});
}

void GrandmaCameraController::Update() {
    float t = float(time().time);
    circle(phantom1.get(), point1.get(), t * speed);
    // Since cos and sin take radians, 180 is 28 full turns plus about 4.07 radians, which puts
    // this phantom some 233 degrees ahead in its circle.
    circle(phantom2.get(), point2.get(), t * speed + 180);
}

void GrandmaCameraController::remapRefs(const engine::RefRemap& map) {
    map.apply(phantom1);
    map.apply(phantom2);
    map.apply(point1);
    map.apply(point2);
}

} // namespace game

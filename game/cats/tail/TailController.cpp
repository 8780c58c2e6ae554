/*
 * Turns pointer dragging into a tail angle and a progress value. A press on the tagged collider
 * starts the drag; from then on the world position sets the angle, while the screen position feeds
 * the travelled distance that fills the bar.
 */
#include "game/cats/tail/TailController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/widgets/ProgressBarController.h"

#include <algorithm>
#include <cmath>

namespace game {

float TailController::wagAngle(engine::Vec2 pointer, engine::Vec2 tail) {
    constexpr float kDegrees = 57.29578f;
    // A pointer straight above the tail gives 90 - 50 = 40; to the right, 0 - 50 is raised to 0;
    // to the left, 180 - 50 is cut to 100.
    float a = std::atan2(pointer.y - tail.y, pointer.x - tail.x) * kDegrees - 50;
    return std::clamp(a, 0.0f, 100.0f);
}

void TailController::Update() {
    engine::Input& in = input();
    engine::Camera* cam = engine::Camera::main(scene());
    if (!cam) return;
    engine::Vec2 screen = in.pointerPosition();
    engine::Vec2 world = cam->screenToWorldPoint({screen.x, screen.y, 0}).xy();
    // 1.
    if (in.pointerDown()) {
        auto* physics = engine::physics::PhysicsWorld::of(engine());
        engine::physics::Collider2D* hit = physics ? physics->overlapPoint(world) : nullptr;
        // The collider is tested only on the press, so the drag goes on when the pointer leaves
        // the tail.
        if (hit && hit->gameObject().compareTag(kCatTailTag)) dragging = true;
    }
    // 2.
    if (!dragging) return;
    // 3.
    if (in.pointerHeld() || in.pointerDown()) {
        transform().setRotation(wagAngle(world, transform().position().xy()));
        // (0, 0) stands for "no position yet", so the very first frame of dragging adds no
        // distance.
        if (lastMousePosition.x != 0 || lastMousePosition.y != 0) {
            distanceTravelled += (screen - lastMousePosition).length();
            if (ProgressBarController* bar = progressBarController.get();
                bar && bar->maximum > bar->current) {
                bar->SetCurrent(distanceTravelled, 0);
                // The field is written directly too, so the test for a full bar compares this
                // distance on the next frame. Once full, the bar is left alone although the
                // distance keeps growing.
                bar->current = distanceTravelled;
            }
        }
        lastMousePosition = screen;
    }
    // 4.
    if (in.pointerUp()) dragging = false;
}

void TailController::remapRefs(const engine::RefRemap& map) {
    map.apply(progressBarController);
}

} // namespace game

/*
 * Remembers where a press landed and calls onTap at the release if the whole gesture stayed a tap.
 * Update carries the press from frame to frame in pressed_, pressAt_ and spoiled_, and hitAt tests
 * both ends of it.
 */
#include "game/minigames/WorldTap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace game::minigames {

bool WorldTap::hitAt(engine::Vec2 screen) const {
    engine::Camera* cam = engine::Camera::main(scene());
    auto* physics = engine::physics::PhysicsWorld::of(engine());
    if (!cam || !physics) return false;
    engine::Vec3 world = cam->screenToWorldPoint({screen.x, screen.y, 0});
    engine::physics::Collider2D* hit = physics->overlapPoint({world.x, world.y});
    if (!hit) return false;
    engine::GameObject& o = hit->gameObject();
    return &o == &gameObject() || o.isChildOf(gameObject());
}

void WorldTap::Update() {
    engine::Input& in = input();
    // Checked every frame, so a second finger that came and left before the release still spoils
    // the tap.
    if (in.touchCount() > 1) spoiled_ = true;
    if (in.pointerDown()) {
        pressed_ = false;
        spoiled_ = in.touchCount() > 1;
        if ((accepts && !accepts()) || (overInterface && overInterface())) return;
        pressAt_ = in.pointerPosition();
        pressed_ = hitAt(pressAt_);
        return;
    }
    if (!in.pointerUp() || !pressed_) return;
    pressed_ = false;
    engine::Vec2 at = in.pointerPosition();
    float dx = at.x - pressAt_.x, dy = at.y - pressAt_.y;
    // Squared distances avoid a root: a move of 9 and 7 pixels gives 130, within 144, while 9 and
    // 8 gives 145 and fails.
    if (spoiled_ || dx * dx + dy * dy > kTapSlop * kTapSlop || !hitAt(at)) return;
    if (accepts && !accepts()) return;
    if (onTap) onTap();
}

} // namespace game::minigames

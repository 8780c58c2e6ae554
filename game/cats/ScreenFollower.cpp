#include "game/cats/ScreenFollower.h"

#include "engine/render/Camera.h"

namespace game {

bool ScreenFollower::follow() {
    engine::GameObject* t = target.get();
    engine::GameObject* element = buttonTransform.get();
    if (!t || !element) return false;
    engine::Camera* camera = engine::Camera::main(scene());
    if (!camera) return false;
    engine::Vec3 screen = camera->worldToScreenPoint(t->transform().position() + position);
    // The element keeps its own depth; only its place on the screen follows.
    element->transform().setPosition({screen.x, screen.y, element->transform().position().z});
    return true;
}

} // namespace game

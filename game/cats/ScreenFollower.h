// Keeps an interface element over a world object: when it starts and after every frame's
// movement, `buttonTransform` goes to the main camera's screen point of the target's world
// position + `position`. Meant for elements of a screen overlay canvas, whose world space is
// screen pixels (a cat's menu over the cat, a label over a piece).
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class ScreenFollower final : public engine::Component {
    ENGINE_COMPONENT(ScreenFollower)
public:
    engine::Ref<engine::GameObject> target;          // the world object followed
    engine::Ref<engine::GameObject> buttonTransform; // the interface element moved
    engine::Vec3 position{};                         // world offset added to the target's position

    void Start() override { follow(); }
    // After Update, so a camera pan or a moving target of this frame is already in.
    void LateUpdate() override { follow(); }

    // Moves the element now; false when something is missing (no target, element or camera).
    bool follow();

    void remapRefs(const engine::RefRemap& map) override {
        map.apply(target);
        map.apply(buttonTransform);
    }
};

} // namespace game

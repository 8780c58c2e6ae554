// The dream of the tail game, on its camera: two phantom pictures circle their centres and the
// world is blurred under the interface.
//
// Every frame, with T the game time in seconds: angle = T x speed; phantom1 goes to
// point1 + radius x (cos angle, sin angle), keeping its z; then angle = T x speed + 180 (in
// radians, so not half a turn apart) and phantom2 goes round point2 the same way. The blur
// (the camera's BlurEffect, added when it starts) has the strength blurSize, in pixels of the
// 1080-wide screen; it follows this component's enabled flag.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class BlurEffect;
}

namespace game {

class GrandmaCameraController final : public engine::Component {
    ENGINE_COMPONENT(GrandmaCameraController)
public:
    engine::Ref<engine::GameObject> phantom1, phantom2, point1, point2;
    float radius = 1;
    float speed = 0.25f;
    float blurSize = 1;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void remapRefs(const engine::RefRemap& map) override;

private:
    void circle(engine::GameObject* phantom, engine::GameObject* centre, float angle);
    engine::Ref<engine::BlurEffect> blur_;
};

} // namespace game

// One grain of litter sand. While it sits on a clump it is only a picture; once the shovel knocks
// it off (CatShit::shed) it has a collider and a falling body of its own, and it removes itself
// should it ever fall out of the tray (local y below kLostBelow).
#pragma once

#include "engine/core/Component.h"

namespace game {

class shitSand final : public engine::Component {
    ENGINE_COMPONENT(shitSand)
public:
    static constexpr float kLostBelow = -20.9254f;
    void Update() override;
};

} // namespace game

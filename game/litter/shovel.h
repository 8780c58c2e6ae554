// The shovel of the cleaning game (its object carries the tag "shovel"). When the cleaning scene
// opens it swings in from the side, and at the end of that swing the clumps appear (shitAppear,
// where the shovel's animation would raise its event).
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CleanShit;

class shovel final : public engine::Component {
    ENGINE_COMPONENT(shovel)
public:
    static constexpr float kSwingSeconds = 0.45f;

    engine::Ref<CleanShit> cleanShit;
    engine::Vec3 restPosition{}; // local position it swings to

    // Swings in and then calls shitAppear.
    void swingIn();
    void shitAppear();
    void remapRefs(const engine::RefRemap& map) override;
};

} // namespace game

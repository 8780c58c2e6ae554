// One ripple on the pond: its skeleton plays "ripple" once while the ring grows and fades
// (it reads the animation's progress), and at the skeleton's `eventName` the ripple removes
// itself (disappear). A ripple whose skeleton lacks the event still goes, when its animation
// completes, so no ring is ever left on the water.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
struct SkeletonEventData;
} // namespace engine

namespace game::minigames {

class wave final : public engine::Component {
    ENGINE_COMPONENT(wave)
public:
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::string eventName = "end";
    bool logDebugMessage = false;
    const engine::SkeletonEventData* eventData = nullptr;
    // The ring's look: from startScale to endScale, fading out.
    engine::Ref<engine::SpriteRenderer> ring;
    float startScale = 0.3f, endScale = 1.6f, startAlpha = 0.85f;

    void Start() override;
    void LateUpdate() override;
    void remapRefs(const engine::RefRemap& map) override;
    void disappear();
};

} // namespace game::minigames

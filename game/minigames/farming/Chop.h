// The tree beside the farm: every tap shakes it, and some taps shake a branch loose. With the
// starting counters the branches fall on taps 2, 5, 10 and 19 (the interval doubling from 1 and
// plus one: 2, 3, 5, 9 taps), and afterwards every 11 to 20 taps, drawn anew after each drop.
// A dropped branch lies under the tree at a random spot within a unit of its trunk.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class SkeletonAnimation;
struct SkeletonEventData;
} // namespace engine

namespace game::minigames {

class Chop final : public engine::Component {
    ENGINE_COMPONENT(Chop)
public:
    std::shared_ptr<engine::GameObject> branch; // template of a dropped branch
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::string eventName = "end";
    bool logDebugMessage = false;
    const engine::SkeletonEventData* eventData = nullptr;
    int32_t shakeTimes = 1; // taps left before the next drop
    int32_t maxTimes = 1;   // the current drop interval
    // Where dropped branches go (the tree itself when empty): a branch lies in front of the tree.
    engine::Ref<engine::GameObject> dropParent;

    void Start() override;
    void remapRefs(const engine::RefRemap& map) override;

    // A tap on the tree; returns the branch dropped by this tap, or null.
    engine::GameObject* chopping();
    void idle();
    void playShakeAnimation();
    void playIdleAnimation();
};

} // namespace game::minigames

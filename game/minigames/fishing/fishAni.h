// On the fish's animation object: relays the animation events of the fish to the game. The
// nibble and bite animator (the fish's `ani`) calls wave, ReturnWaitForTest, catchAble and
// escape by name; the fish's skeleton raises `eventName` where a ripple around the fish is
// wanted, and each of those makes one (waveRound).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class SkeletonAnimation;
struct SkeletonEventData;
} // namespace engine

namespace game::minigames {

class Fishing;
class fish;

class fishAni final : public engine::Component {
    ENGINE_COMPONENT(fishAni)
public:
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::string eventName = "ripple";
    bool logDebugMessage = false;
    const engine::SkeletonEventData* eventData = nullptr;
    engine::Ref<Fishing> fishing;
    engine::Ref<fish> m_fish;
    std::shared_ptr<engine::GameObject> waterWave; // template of a ripple
    engine::Ref<engine::GameObject> fish_;         // the fish's object (`fish`)

    void Start() override;
    void remapRefs(const engine::RefRemap& map) override;

    void wave();
    void ReturnWaitForTest();
    void catchAble();
    void escape();
    void waveRound();

private:
    void listenToAnimator();
    int listener_ = 0;
};

} // namespace game::minigames

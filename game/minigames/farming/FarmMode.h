// The house's farm mode, switched by the game manager's mode text: farmfarm enters it from the
// plain house view ("normal" -> "farm"), farmClose leaves it ("farm" -> "normal"); from any
// other mode both do nothing. Entering lets every plot ease in ("ease") and swaps the house's
// buttons for the farm's (onFarmMode(true)); leaving lets them settle ("disappear") and swaps
// back. FarmingDisappear closes the seed bag (trigger "in", unless it is already in "in").
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Animator;
}

namespace game::minigames {

class FarmPoint;
struct MinigameHost;

class FarmMode final : public engine::Component {
    ENGINE_COMPONENT(FarmMode)
public:
    std::shared_ptr<const MinigameHost> gameManager;
    std::vector<engine::Ref<FarmPoint>> grids; // the plots
    engine::Ref<engine::Animator> FarmingAni;  // the seed bag
    std::function<void(bool farming)> onFarmMode;

    void farmfarm();
    void farmClose();
    void FarmingDisappear();
    // Opens the seed bag (trigger "out", unless it is already in "out").
    void FarmingAppear();
};

} // namespace game::minigames

// The shopkeeper's dialogue in the house scene: the tutorial of a first run (the interview in the
// shop, the contract and its name, the transformation, the house, the goal and the shop) and the
// selling counter the shopkeeper keeps afterwards (the bag of litter he buys).
//
// The tutorial shows only while the save's progress stage is Start and the game was not started
// with --skip-tutorial; its end moves the stage on and saves. After the first scoop that brings
// litter home the shopkeeper offers to buy it; the sale pays his offer once.
#pragma once

#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace game {
class GameManager;
class OpeningCutscene;
class bagManager;
class scene2;
namespace decorate {
class DecorationArt;
}
namespace house {
struct House;
}
namespace house_scene {
struct HouseInterface;
}
namespace litter_scene {
struct LitterParts;
}
class FishCoinController;
} // namespace game

namespace game::tutorial_scene {

struct TutorialOptions {
    bool skipTutorial = false; // --skip-tutorial: the house at once, whatever the stage
    FishCoinController* fishCoins = nullptr;
    litter_scene::LitterParts* litter = nullptr;
};

struct TutorialParts {
    engine::Ref<scene2> dialogue;
    engine::Ref<engine::GameObject> root;
    engine::Ref<OpeningCutscene> progress;
    engine::Ref<bagManager> bag;
    engine::Ref<engine::GameObject> hand;
};

TutorialParts buildTutorial(engine::Scene& scene, std::shared_ptr<const decorate::DecorationArt> art,
                            house::House& house, const house_scene::HouseInterface& ui,
                            const TutorialOptions& options);

// Shows the shopkeeper's box again and presses on (the first quest coming up, say); after the
// tutorial this only hides the box again.
void showDialogueAgain(const TutorialParts& parts);

} // namespace game::tutorial_scene

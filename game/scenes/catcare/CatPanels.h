// The house scene's cat panels: the cat information panel (opened by the 猫咪 button) and the
// feeding panel it opens for the chosen cat. Both hang under the house screen's canvas, hidden
// until opened, over everything else of the house screen.
#pragma once

#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace game {
class CatInfosController;
class CatManager;
class CoinPurse;
class FeedingController;
} // namespace game
namespace game::decorate {
class DecorationArt;
}

namespace game::catpanels {

struct CatPanels {
    engine::Ref<CatInfosController> info;
    engine::Ref<FeedingController> feeding;
};

struct CatPanelOptions {
    engine::GameObject* canvas = nullptr;
    CatManager* cats = nullptr;
    // What feeding pays with; null: the save record's fish coins.
    std::shared_ptr<CoinPurse> purse;
};

CatPanels buildCatPanels(engine::Scene& scene, std::shared_ptr<const decorate::DecorationArt> art,
                         const CatPanelOptions& options);

// The parts each panel builder makes (CatInfoPanel.cpp, FeedingPanel.cpp).
engine::Ref<FeedingController> buildFeedingPanel(engine::Scene& scene,
                                                 std::shared_ptr<const decorate::DecorationArt> art,
                                                 engine::GameObject& canvas);
engine::Ref<CatInfosController> buildCatInfoPanel(engine::Scene& scene,
                                                  std::shared_ptr<const decorate::DecorationArt> art,
                                                  engine::GameObject& canvas);

} // namespace game::catpanels

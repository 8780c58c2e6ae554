// The garden in front of the house: a lawn under the ground floor with the fishing pond on
// its left and the farm (six plots and the branch tree) on its right. The pond is always
// there to fish in; the farm's plots take taps in farm mode, which the 农场 button opens (the
// camera glides to the farm, the house's buttons give way to the seed bag and 返回). The layout
// and the way in are written down in docs/minigames.md.
#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Scene;
class WaterSurfaceRenderer;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

namespace game {
class CameraDrag;
class GameManager;
class MouseController;
} // namespace game
namespace game::decorate {
class DecorationArt;
}
namespace game::house_scene {
struct HouseInterface;
}
namespace game::minigames {
class Chop;
class FarmMode;
class FarmPoint;
class Fishing;
class farmLand;
class fish;
class seedButton;
struct MinigameHost;
} // namespace game::minigames

namespace game::garden {

struct Garden {
    engine::Ref<engine::GameObject> root, pond, farm;
    engine::Ref<minigames::Fishing> fishing;
    engine::Ref<minigames::fish> fish;
    engine::Ref<engine::WaterSurfaceRenderer> water;
    engine::Ref<minigames::FarmMode> farmMode;
    engine::Ref<minigames::farmLand> land;
    engine::Ref<minigames::Chop> tree;
    std::vector<engine::Ref<minigames::FarmPoint>> plots;
    std::vector<engine::Ref<minigames::seedButton>> seeds;
    engine::Ref<MouseController> pointer;
    // The interface: the button that opens farm mode, and the farm's bar.
    engine::Ref<engine::ui::Button> farmButton, closeButton, bagButton;
    engine::Ref<engine::GameObject> farmBar, seedBag;
    engine::Ref<engine::ui::Text> hint, toast;
    std::shared_ptr<const minigames::MinigameHost> host;
};

// Builds the garden into the house scene. `gm` gives the mode and the inventory (null: a
// fixture garden that never enters farm mode and keeps nothing); `pan` is the house camera's
// pan, which the garden lets reach the lawn and moves to the farm in farm mode.
Garden buildGarden(engine::Scene& scene, GameManager* gm, const house_scene::HouseInterface& ui,
                   const decorate::DecorationArt& art, CameraDrag* pan);

} // namespace game::garden

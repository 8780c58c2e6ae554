// The garden's part of the house screen: the 农场 button that opens farm mode (over the left
// end of the house's buttons), and in farm mode the bar at the bottom (the seed bag with four
// seeds, 种子袋 to bring the bag back, 返回 to leave), a hint line at the top, and short words of
// feedback for a catch, a missed bite, a dig, a planting, a filling and a branch picked up.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <string>

namespace engine {
class Animator;
class GameObject;
class Scene;
} // namespace engine

namespace game {
class CameraDrag;
class GameManager;
} // namespace game
namespace game::decorate {
class DecorationArt;
}
namespace game::house_scene {
struct HouseInterface;
}
namespace game::minigames {
class MinigameData;
}

namespace game::garden {

struct Garden;

struct GardenInterface {
    engine::Ref<engine::Animator> seedBagAni;
    std::function<engine::SpritePtr(const engine::SpritePtr& seed)> cropFor;
    std::function<void(const std::string& text)> say; // the feedback line
    engine::Ref<engine::GameObject> houseButtons;     // the house's row, hidden in farm mode
};

// Builds the interface into the house's canvas and fills the garden's interface fields.
GardenInterface buildGardenInterface(engine::Scene& scene, const house_scene::HouseInterface& houseUi,
                                     const decorate::DecorationArt& art, const minigames::MinigameData& data,
                                     Garden& garden);

// Wires the buttons, the feedback and the camera to the built garden. `farmView` is where the
// camera goes in farm mode; it comes back to where it was when farm mode ends.
void connectGardenInterface(GardenInterface& ui, Garden& garden, GameManager* gm, CameraDrag* pan,
                            engine::Vec3 farmView);

} // namespace game::garden

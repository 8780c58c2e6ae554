// The scooping part of the house scene: the scoop button with its timer over the house's own
// buttons, the cleaning game (a litter tray set apart from the house; the camera goes there while
// it is open), its screen (title, hint, close and book buttons, the results card) and the litter
// picture book. `connectLitter` links it all to the game manager, the purse, the lamps and the
// camera.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Scene;
namespace ui {
class Button;
}
} // namespace engine

namespace game {
class ChanshiTimer;
class FishCoinController;
class CleanShit;
class GameManager;
class ShitManager;
class ShitPicBook;
} // namespace game
namespace game::decorate {
class DecorationArt;
}
namespace game::house {
struct House;
}
namespace game::house_scene {
struct HouseInterface;
}

namespace game::litter_scene {

// Where the tray stands in the world: far enough from the house that nothing of it is in view or
// touches the house's colliders.
inline constexpr engine::Vec3 kTrayOrigin{80, 0, 0};

struct LitterParts {
    engine::Ref<ShitManager> manager;
    engine::Ref<ChanshiTimer> timer;
    engine::Ref<CleanShit> cleaning;
    engine::Ref<ShitPicBook> book;
    engine::Ref<engine::ui::Button> scoopButton, bookButton, closeButton, resultCard;
    engine::Ref<engine::GameObject> screen;    // the cleaning game's interface
    engine::Ref<engine::GameObject> bookPanel; // the picture book overlay
};

LitterParts buildLitter(engine::Scene& scene, const decorate::DecorationArt& art,
                        const house_scene::HouseInterface& ui);

// Wires the parts to the house: mode, inventory, saving, the purse (which also keeps the pending
// kinds in the save), the lamps, the camera, the scoop time in the save.
void connectLitter(LitterParts& parts, GameManager& gm, const house::House& house,
                   FishCoinController* fishCoins);

} // namespace game::litter_scene

// The house screen's interface: the fish-coin counter and the clock at the top, the small
// frame-rate and resolution labels and the row of round buttons at the bottom (decoration
// mode builds its own panel and cursors). Everything sits on the "UI" layer, so a tap on it never
// reaches the house behind.
#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class Scene;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

namespace game {
class GameManager;
}
namespace game::decorate {
class DecorationArt;
}

namespace game::house_scene {

struct HouseInterface {
    engine::Ref<engine::GameObject> canvas, mainUI;
    engine::Ref<engine::ui::Text> timeText, textFPS, textResolution, textXiaoyugan;
    // Bottom row, left to right: 装修 商店 猫咪 背包 手机.
    engine::Ref<engine::ui::Button> decorateButton, shopButton, catsButton, bagButton, phoneButton;
    // A short line that fades in over the buttons ("敬请期待") for screens still to come.
    engine::Ref<engine::ui::Text> toast;
};

// `art` gives every picture its manifest pivot and nine-slice border.
HouseInterface buildHouseInterface(engine::Scene& scene, const decorate::DecorationArt& art);

// Wires the interface into the game manager's fields.
void connect(GameManager& gm, const HouseInterface& ui);

} // namespace game::house_scene

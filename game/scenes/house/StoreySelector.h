// The storey selector that decoration mode's 楼层 button opens: a card with one numbered
// button per storey of the house (made anew each time it opens, so a storey added during play
// is there too), and the confirmation that empties the chosen storey into the inventory.
//
//   screen (1080 x 1920)     what
//   whole screen             a dimmed backdrop that takes every tap
//   card in the middle       清空哪一层？, the storey buttons (5 a row, scrolling past 2 rows), 取消
//   confirmation             确定清空这一层吗？, the storey's number, 清空 (cleanFurnitureButton) and 取消
//
// 取消 on the card closes the selector; 取消 in the confirmation goes back to the card.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Scene;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

namespace game {
class FloorsManager;
class FurnitureManager;
class cleanFurnitureButton;
class selectFloorManager;
namespace decorate {
class DecorationArt;
}
} // namespace game

namespace game::house_scene {

struct StoreySelector {
    engine::Ref<engine::GameObject> root; // hidden until 楼层 opens it
    engine::Ref<selectFloorManager> selector;
    engine::Ref<engine::GameObject> storeyButtons; // the buttons' parent
    engine::Ref<engine::GameObject> confirmation;
    engine::Ref<engine::ui::Text> storeyNumber; // the confirmation's number
    engine::Ref<cleanFurnitureButton> cleanButton;
    engine::Ref<engine::ui::Button> cleanPress, cancelButton, backButton;
};

StoreySelector buildStoreySelector(engine::Scene& scene, const decorate::DecorationArt& art,
                                   FloorsManager& floors, FurnitureManager& furniture);

} // namespace game::house_scene

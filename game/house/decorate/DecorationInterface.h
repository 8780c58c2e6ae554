// Builds decoration mode's interface and wires it into a house scene's game manager: the panel
// along the bottom (category tabs, the close and storey buttons, two rows of item buttons that
// scroll sideways), the floating buttons over a selected piece (mirror, put back, done), the
// placement cursor, the icon and puff templates, the floor-grid overlay, and the animations and
// sounds the rules name. Scene builders and test fixtures call it once the house exists
// (the game manager's furniture manager, floors and sprite store set).
//
//   screen (1080 x 1920, bottom)          what
//   y 0 .. 470                            the panel; slid 560 px down while hidden
//     top strip                           tabs (scroll sideways), 楼层 and 关闭 at the right
//     bottom                              the items: panel pixels at half scale, so the rules'
//                                         255-pixel pitch makes 127.5 screen pixels
//   over the selected piece                翻转 收回 完成
//
// Everything sits on the "UI" layer, so taps on it never reach the house.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Scene;
namespace ui {
class Button;
class ScrollRect;
class Text;
} // namespace ui
} // namespace engine

namespace game {
class DecorationHub;
class FloorGridOverlay;
class FurnitureButtonManager;
class HouseHub;
class furnitureTypeManager;
class closeButtonHouseDiy;
} // namespace game

namespace game::decorate {

using TemplatePtr = std::shared_ptr<engine::GameObject>;

struct DecorationInterfaceOptions {
    // An overlay canvas to build under; null: a canvas of its own, drawn over the others.
    engine::GameObject* canvas = nullptr;
    // The main screen's decoration button: it opens decoration mode and zooms while it is open.
    engine::ui::Button* decorateButton = nullptr;
    // The storey selector the storey button opens (null: the storey button is hidden).
    engine::GameObject* storeySelector = nullptr;
};

struct DecorationInterface {
    engine::Ref<engine::GameObject> canvas, panel, itemsViewport, itemsContent, tabRow, floatButtons;
    engine::Ref<engine::GameObject> cursor, cursorImage, footprint, furnitureUI, overlay, emptyHint;
    engine::Ref<engine::ui::ScrollRect> itemsScroll, tabsScroll;
    engine::Ref<engine::ui::Button> closeButton, storeyButton, flipButton, deleteButton, doneButton;
    engine::Ref<FurnitureButtonManager> buttons;
    engine::Ref<furnitureTypeManager> tabs;
    engine::Ref<DecorationHub> hub;
    engine::Ref<closeButtonHouseDiy> closer;
    TemplatePtr buttonTemplate, tabTemplate, iconTemplate, puffTemplate;
};

DecorationInterface buildDecorationInterface(engine::Scene& scene, HouseHub& gm,
                                             const DecorationInterfaceOptions& options = {});

} // namespace game::decorate

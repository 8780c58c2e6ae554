// The category tabs of the decoration panel: one tab per furniture sub-type the inventory holds,
// in inventory order, each showing the picture named like its sub-type ("壁纸", "窗户", ...).
//
//   refresh()                      rebuilt from the inventory each time decoration mode opens;
//                                  names that are not catalogue keys ("zishu", "branch", litter
//                                  pictures) get no tab and stay in the inventory
//   a tab is pressed               furnitureTypeButton sends "typeButtonPressed" with its sub-type
//                                  up its parents; typeButtons (on the tab row) forwards it here
//   typeButtonPressed(type)        the panel shows only that sub-type, the sort sound plays
//
// The pressed tab is drawn raised (tabOn), the others flat (tabOff), when those pictures are set.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

class FurnitureButtonManager;
class HouseHub;

// A tab: a click on it (a release on the tab that took the press) presses it.
class furnitureTypeButton final : public engine::Component, public engine::ui::IPointerClickHandler {
    ENGINE_COMPONENT(furnitureTypeButton)
public:
    engine::Ref<engine::ui::Image> m_image; // the tab picture, named like the sub-type
    engine::Ref<engine::ui::Image> face;    // the tab's background (raised when chosen)
    engine::Ref<engine::ui::Text> label;    // the sub-type written under the picture
    std::string m_type;                     // the sub-type it stands for

    // Sends "typeButtonPressed" with the sub-type up the parent chain.
    void press();
    void OnPointerClick(engine::ui::PointerEventData&) override { press(); }
    void remapRefs(const engine::RefRemap& map) override;
};

class furnitureTypeManager;

// On the tab row: hands tab presses to the type manager.
class typeButtons final : public engine::Component {
    ENGINE_COMPONENT(typeButtons)
public:
    engine::Ref<furnitureTypeManager> m_furnitureTypeManager;

    typeButtons();
    void remapRefs(const engine::RefRemap& map) override;
};

class furnitureTypeManager final : public engine::Component {
    ENGINE_COMPONENT(furnitureTypeManager)
public:
    engine::Ref<HouseHub> gm;
    std::vector<std::string> furnitureTypes;        // the sub-types present, in inventory order
    std::shared_ptr<engine::GameObject> typeButton; // tab template (furnitureTypeButton)
    std::vector<engine::Ref<engine::GameObject>> furnitureTypeButtons;
    engine::Ref<engine::GameObject> buttonRoot; // parent of the tabs
    std::vector<engine::SpritePtr> typeSprite;  // tab pictures, each named like its sub-type
    engine::Ref<FurnitureButtonManager> furnitureButtonManager;
    engine::SpritePtr tabOn, tabOff; // the chosen and the other tabs' faces

    void Awake() override;
    void remapRefs(const engine::RefRemap& map) override;

    void refresh();
    void typeButtonPressed(const std::string& m_type);

private:
    void showChosen(const std::string& m_type);
};

} // namespace game

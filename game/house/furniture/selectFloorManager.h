// The storey selector of decoration mode, through which the player empties a storey.
//
//   a storey button (selectFloorButton)   sendmessage(): sends "selectFloor" with its own text
//                                         (the storey number from 1) up its parent chain
//   selectFloorManager.selectFloor(id)    shows the confirmation with floorID showing id
//   confirmEmptyStorey()                  the confirmation's action: its cleanFurnitureButton
//                                         empties storey id - 1, then the dialog closes
//   closeDialog()                         hides the confirmation and the selector
//   selfDestroy()                         hides the selector
//
// With a button template and a floors manager set, the selector makes one button per storey of
// the live list each time it opens, so storeys added during play can be emptied too.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}

namespace game {

class FloorsManager;
class FurnitureManager;
class cleanFurnitureButton;

class selectFloorButton final : public engine::Component {
    ENGINE_COMPONENT(selectFloorButton)
public:
    engine::Ref<engine::ui::Text> buttonText; // the storey number it stands for, from 1

    void sendmessage();
    void remapRefs(const engine::RefRemap& map) override;
};

class selectFloorManager final : public engine::Component {
    ENGINE_COMPONENT(selectFloorManager)
public:
    engine::Ref<engine::GameObject> selectFloorConfirm; // the confirmation dialog
    engine::Ref<engine::ui::Text> floorID;              // the chosen storey number in the dialog
    // Optional: one button per storey, copied from the template under buttonRoot on opening.
    std::shared_ptr<engine::GameObject> buttonTemplate;
    engine::Ref<engine::GameObject> buttonRoot;
    engine::Ref<FloorsManager> floorsManager;
    engine::Ref<FurnitureManager> fm;
    // The dialog's confirming button; without one, floorID is read and fm empties the storey.
    engine::Ref<cleanFurnitureButton> cleanButton;

    void Awake() override;
    void OnEnable() override;

    void selectFloor(const std::string& id);
    void confirmEmptyStorey();
    void closeDialog();
    void selfDestroy();
    // Replaces the storey buttons with one per storey ("1", "2", ...).
    void rebuildButtons();
    const std::vector<engine::Ref<engine::GameObject>>& buttons() const { return buttons_; }

    void remapRefs(const engine::RefRemap& map) override;

private:
    std::vector<engine::Ref<engine::GameObject>> buttons_;
};

} // namespace game

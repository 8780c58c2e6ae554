// The buttons of the decoration panel: one per owned furniture item, in inventory order, each with
// its picture and count. The panel shows two rows of buttons 255 pixels apart (in the panel's own
// pixels), eight columns before it needs to scroll; more than 16 buttons widen the scrolling
// content by whole columns.
//
// Rebuilding (loadFurnitures), after every visible change of the inventory:
//   for each inventory position i, in order:
//     the name becomes its catalogue key (a picName0 maps to its entry; other names stay)
//     empty name                -> warning "Item name is null or empty at index {i}", skipped
//     not in the catalogue      -> warning "FurnitureItem is null for item name: {key}", skipped
//                                  (items such as "zishu" are not furniture; they stay owned)
//     not furniture, carpet, wallpaper or floorboard -> skipped
//     otherwise the next button (reused, or copied from the template) shows its picture and count
//   buttons left over are destroyed; with n > 16 buttons the content's right edge moves to
//   ((n + n mod 2) x 255 - 4080) / 2 pixels (17 kinds: 255); 16 or fewer leave it where it was.
// The tab chosen last (loadFurnituresByType) keeps filtering the rebuilt buttons, so putting a
// piece back does not make the panel jump to every category.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class RectTransform;
}

namespace game {

class FurnitureButton;
class HouseHub;
struct FurnitureItem;

class FurnitureButtonManager final : public engine::Component {
    ENGINE_COMPONENT(FurnitureButtonManager)
public:
    // Button pitch and the width the content has without extra columns (panel pixels).
    static constexpr float kButtonPitch = 255;
    static constexpr int kButtonsWithoutScrolling = 16;
    static constexpr float kBaseContentWidth = 4080; // kButtonsWithoutScrolling x kButtonPitch
    // The item's picture is fitted to 120 px by the game manager, then shown at twice that. A
    // wallpaper, floorboard or carpet fills its picture to the edges (a piece's art has air around
    // it), so it is shown smaller, inside the button's rounded face.
    static constexpr float kPictureScale = 2;
    static constexpr float kSurfacePictureScale = 1.3f;
    static float pictureScaleFor(const std::string& key);

    engine::Ref<engine::GameObject> itemsRoot;                  // parent of the buttons
    std::shared_ptr<engine::GameObject> furnitureButton;        // button template (FurnitureButton)
    engine::Ref<engine::ui::RectTransform> rectTransform;       // the scrolling content
    std::vector<engine::Ref<FurnitureButton>> FurnitureButtons; // in display order
    const FurnitureItem* m_item = nullptr;                      // last entry looked up
    engine::Ref<HouseHub> gm;
    engine::Ref<engine::GameObject> emptyHint; // shown while the player owns nothing to place

    void Awake() override;
    void remapRefs(const engine::RefRemap& map) override;

    void loadFurnitures();
    // Shows only the buttons of sub-type `m_type`.
    void loadFurnituresByType(const std::string& m_type);
    // The sub-type the panel is filtered by ("" for every button).
    const std::string& currentType() const { return currentType_; }

    // The button of item `key`, or null.
    FurnitureButton* buttonFor(const std::string& key) const;
    // Takes the button out of the list and destroys it (its item left the inventory).
    void removeButton(FurnitureButton& button);

private:
    void applyFilter();
    void widenFor(int shown);
    std::string currentType_;
};

} // namespace game

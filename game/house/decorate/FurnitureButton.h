// One button of the decoration panel: an owned item with its picture and its count. A long press
// on it takes one unit out (LongPress.h). The button remembers the item it stands for (`itemKey`):
// the picture's sprite name is the same key, but a button whose picture is missing keeps the
// picture it showed before, and the item taken out must never be that older one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

class FurnitureButtonManager;

class FurnitureButton final : public engine::Component {
    ENGINE_COMPONENT(FurnitureButton)
public:
    bool m_selected = false;
    engine::Ref<engine::ui::Image> icon;      // the button's face
    engine::Ref<engine::ui::Image> furniture; // the item's picture (sprite named by the item key)
    engine::Ref<engine::ui::Text> m_text;     // the count
    engine::Ref<FurnitureButtonManager> furnitureButtonManager;
    std::string itemKey; // the catalogue key of the item

    // The count the label shows (0 when it shows no number).
    int32_t shownCount() const;
    void showCount(int32_t count);

    void remapRefs(const engine::RefRemap& map) override;
};

} // namespace game

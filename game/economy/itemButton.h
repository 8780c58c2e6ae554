// One slot of the delivery box or the bag. Its object's name is its index in the grid ("0", "1",
// ...); a click sends "recieveID" upwards with that name, and the grid toggles the slot.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace game {

class itemButton final : public engine::Component {
    ENGINE_COMPONENT(itemButton)
public:
    engine::Ref<engine::ui::Image> m_image; // the selection highlight
    bool m_selected = false;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> m_text;
    engine::Ref<engine::ui::Image> bg;
    engine::Ref<engine::ui::Button> button;

    void sendID();
    void select(); // toggles
    void unselect();
    void remapRefs(const engine::RefRemap& map) override;
};

} // namespace game

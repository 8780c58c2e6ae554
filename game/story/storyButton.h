// One piece on a page of the story picture book: the story picture, the picture of the furniture
// that unlocks it and the story's line. The book tints them by ownership each time it lays a page
// out; unlock() and Lock() are there for a scene that wants the piece's own button on or off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace game {

class storyButton final : public engine::Component {
    ENGINE_COMPONENT(storyButton)
public:
    engine::Ref<engine::ui::Image> storyImage;
    engine::Ref<engine::ui::Image> itemImage;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Button> button; // optional: the piece's press
    engine::Ref<engine::ui::Text> hint;     // optional: shown instead of the line while locked

    // Enables the piece's button and shows the story picture.
    void unlock();
    // Disables the button and hides the story picture.
    void Lock();
    void click() {}

    void remapRefs(const engine::RefRemap& map) override;
};

} // namespace game

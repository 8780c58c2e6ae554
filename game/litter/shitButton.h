// One tile of the litter picture book: the kind's picture, and a cover shown while the kind is
// locked (the tile then takes no press and its picture is hidden). A press sends "clickShit"
// with the picture's name up the tile's parent chain, where the book answers it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
} // namespace ui
} // namespace engine

namespace game {

class shitButton final : public engine::Component {
    ENGINE_COMPONENT(shitButton)
public:
    engine::Ref<engine::ui::Image> image;   // the kind's picture; its sprite's name is the catalogue key
    engine::Ref<engine::GameObject> mask;   // the cover of a locked tile
    engine::Ref<engine::ui::Button> button; // the tile's press

    void Awake() override;
    void unlock();
    void Lock();
    void click();
    bool locked() const { return locked_; }
    void remapRefs(const engine::RefRemap& map) override;

private:
    bool locked_ = true;
};

} // namespace game

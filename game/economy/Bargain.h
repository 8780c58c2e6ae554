// The little reel of item icons that turns in the shop: four icons on a strip that slides down
// `speed0` local units a frame and jumps back up a step at a time, showing the icons of `order`
// in turn. stop0 stops it; it grants nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <array>
#include <vector>

namespace engine::ui {
class Image;
}

namespace game {

class Bargain final : public engine::Component {
    ENGINE_COMPONENT(Bargain)
public:
    // Where the strip jumps back: below kLowest it returns to kTop, one icon's step higher.
    static constexpr float kLowest = 41.73f, kTop = 112.97f;

    std::vector<int> order{0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<engine::SpritePtr> sprites;
    std::array<engine::Ref<engine::ui::Image>, 4> images0;
    std::array<int, 4> indexs0{0, 1, 2, 3};
    int index0 = 0;
    float speed0 = 2;
    engine::Ref<engine::GameObject> wheel0;
    bool m_stop0 = false;

    void Start() override;
    void Update() override;
    void stop0();

private:
    void redraw();
};

} // namespace game

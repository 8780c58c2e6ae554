// An endlessly scrolling tiled background (interface). At Start three copies of the tile join
// it, to the right, above and above-right of the tile, so four tiles cover twice its size; the
// scroller then slides diagonally toward (start - tile size) by `speed` a frame and jumps back
// to the start when it gets there, which looks like one endless pattern.
//
//   frame  local position of the scroller      (tile 300 x 200, speed 1, start (0, 0))
//   1      one unit along the diagonal toward (-300, -200)
//   ...
//   k      (-300, -200) reached: back to (0, 0)
//
// `speed` is a fixed step a frame (the house runs at 60 frames a second), not per second.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
}

namespace game {

class BackgroundScroller final : public engine::Component {
    ENGINE_COMPONENT(BackgroundScroller)
public:
    float speed = 1;                      // units per frame
    engine::Ref<engine::ui::Image> image; // the tile, a child of the scroller
    engine::Vec2 startPosition{};
    engine::Vec2 endPosition{};
    engine::Vec2 currentPosition{};

    void Start() override;
    void Update() override;
    void remapRefs(const engine::RefRemap& map) override;

private:
    bool started_ = false;
};

} // namespace game

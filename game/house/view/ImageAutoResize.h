// Fits an interface picture into its frame, keeping its proportions and never enlarging it,
// each time the picture becomes active (a photo pop-up shows a new picture each time). The
// frame is the image's rect as it was when the component first woke; with picture a x b and
// frame c x d:
//
//   e = c b / a when a > c, else b                 (the height when fitted to the width)
//   d < e          size ((a / b) d, d)             too tall: fit the height
//   a > c          size (c, e)                     too wide: fit the width
//   otherwise      size (a, e) = (a, b)            small enough: its own size
//
// No picture (or one of no size) leaves the rect as it is.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
}

namespace game {

class ImageAutoResize final : public engine::Component {
    ENGINE_COMPONENT(ImageAutoResize)
public:
    engine::Ref<engine::ui::Image> image; // empty: the image on this object

    void Awake() override;
    void OnEnable() override;
    void remapRefs(const engine::RefRemap& map) override;

    // The fitted size of a picture of `picture` pixels in a frame of `frame` (the rule above).
    static engine::Vec2 fit(engine::Vec2 picture, engine::Vec2 frame);
    // Fits the current picture now (after a new sprite was set while active).
    void resize();
    engine::Vec2 frameSize() const { return frame_; }

private:
    engine::Vec2 frame_{};
    bool hasFrame_ = false;
};

} // namespace game

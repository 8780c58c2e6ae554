/*
 * Awake stores the frame's size, and each enabling or direct call of resize then fits the current
 * picture into that stored size.
 */
#include "game/house/view/ImageAutoResize.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

engine::Vec2 ImageAutoResize::fit(engine::Vec2 picture, engine::Vec2 frame) {
    const float a = picture.x, b = picture.y, c = frame.x, d = frame.y;
    if (a <= 0 || b <= 0) return frame;
    // A 400 x 200 picture in a 200 x 200 frame gives e = 100 and ends as 200 x 100; a 300 x 600
    // one gives e = 400, above 200, and ends as 100 x 200.
    float e = a > c ? c * b / a : b;
    if (d < e) return {a / b * d, d};
    if (a > c) return {c, e};
    return {a, e};
}

void ImageAutoResize::Awake() {
    if (!image) image = gameObject().getComponent<engine::ui::Image>();
    // Measured once, because resize overwrites this same rect; a later measurement would take an
    // already shrunken size for the frame.
    frame_ = engine::ui::rectTransformOf(image ? image->gameObject() : gameObject()).size();
    hasFrame_ = true;
}

void ImageAutoResize::OnEnable() {
    resize();
}

void ImageAutoResize::resize() {
    engine::ui::Image* picture = image.get();
    if (!picture || !hasFrame_) return;
    engine::Vec2 native = picture->nativeSize();
    if (native.x <= 0 || native.y <= 0) return;
    engine::Vec2 size = fit(native, frame_);
    auto& rect = engine::ui::rectTransformOf(picture->gameObject());
    rect.setSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, size.x);
    rect.setSizeWithCurrentAnchors(engine::ui::Axis::Vertical, size.y);
}

void ImageAutoResize::remapRefs(const engine::RefRemap& map) {
    map.apply(image);
}

} // namespace game

/*
 * Slides a block of four equal tiles diagonally by one tile size and then snaps it back, which the
 * repeating pattern hides. Start builds the block and the path; Update moves along it.
 */
#include "game/house/view/BackgroundScroller.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {
engine::Vec2 moveTowards(engine::Vec2 current, engine::Vec2 target, float maxStep) {
    engine::Vec2 d = target - current;
    float distance = d.length();
    // Landing exactly on the target prevents overshoot, and the zero test keeps the division below
    // from dividing by zero.
    if (distance <= maxStep || distance == 0) return target;
    return current + d / distance * maxStep;
}
} // namespace

void BackgroundScroller::Start() {
    engine::ui::Image* tile = image.get();
    if (!tile) {
        log().warning("BackgroundScroller: " + gameObject().name() + " has no tile");
        return;
    }
    auto& tileRect = engine::ui::rectTransformOf(tile->gameObject());
    engine::Vec2 size = tileRect.size();
    engine::Vec2 at = tileRect.anchoredPosition();
    for (engine::Vec2 offset :
         {engine::Vec2{size.x, 0}, engine::Vec2{0, size.y}, engine::Vec2{size.x, size.y}}) {
        engine::GameObject* copy = scene().Instantiate(tile->gameObject(), &gameObject());
        engine::ui::rectTransformOf(*copy).setAnchoredPosition(at + offset);
    }
    startPosition = transform().localPosition().xy();
    endPosition = startPosition - size;
    currentPosition = startPosition;
    started_ = true;
}

void BackgroundScroller::Update() {
    // Without a tile there is no path, so the scroller stays where it is.
    if (!started_) return;
    currentPosition = moveTowards(currentPosition, endPosition, speed);
    // Comparing x alone is enough, since both axes arrive together. The reset precedes the write
    // below, so the end position itself is never shown.
    if (endPosition.x >= currentPosition.x) currentPosition = startPosition;
    transform().setLocalPosition({currentPosition, 0});
}

void BackgroundScroller::remapRefs(const engine::RefRemap& map) {
    map.apply(image);
}

} // namespace game

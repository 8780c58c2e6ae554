/*
 * Turns drag and wheel events into calls of movePage(), which reads the page's y from the
 * controller, shifts and clamps it, writes it back and then asks the gate. No position is stored
 * here, so each move starts from where the controller says the page is.
 */
#include "game/story/pages/StoryPageDrag.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/story/pages/StoryController.h"

#include <algorithm>

namespace game {

void StoryPageDrag::Awake() {
    if (!story) story = gameObject().getComponent<StoryController>();
}

void StoryPageDrag::remapRefs(const engine::RefRemap& map) {
    map.apply(story);
}

float StoryPageDrag::canvasUnits(float screenPixels) const {
    // The page is laid out in canvas units; the pointer moves in screen pixels.
    if (engine::ui::Canvas* canvas = engine::ui::rectTransformOf(gameObject()).rootCanvas()) {
        float scale = canvas->scaleFactor();
        // At a scale of 2, a drag of 30 pixels moves the page 15 units. A scale of 0 or less would
        // spoil the division, so the pixels are then used unchanged.
        if (scale > 0) return screenPixels / scale;
    }
    return screenPixels;
}

bool StoryPageDrag::movePage(float dy) {
    StoryController* page = story.get();
    if (!page || page->movingByItself()) return false;
    float y = page->pageY();
    // Past a checkpoint that held the page, the page gives way only a little.
    if (auto stop = page->heldAt(); stop && dy > 0 && y >= *stop) dy *= kResistance;
    // Sorted because std::clamp needs lo <= hi, whichever end was given as minY.
    float lo = std::min(minY, maxY), hi = std::max(minY, maxY);
    page->setPageY(std::clamp(y + dy, lo, hi));
    page->evaluateGate();
    return true;
}

void StoryPageDrag::OnBeginDrag(engine::ui::PointerEventData&) {}

void StoryPageDrag::OnDrag(engine::ui::PointerEventData& e) {
    movePage(canvasUnits(e.delta.y));
}

void StoryPageDrag::OnEndDrag(engine::ui::PointerEventData&) {
    if (StoryController* page = story.get(); page && !page->movingByItself()) page->evaluateGate();
}

void StoryPageDrag::OnScroll(engine::ui::PointerEventData& e) {
    movePage(-e.scrollDelta.y * kWheelStep);
}

} // namespace game

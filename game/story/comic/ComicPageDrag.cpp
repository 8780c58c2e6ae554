/*
 * Passes pointer movement over the page on to the chapter, which decides what to do with it. Drags
 * are first converted from screen pixels to canvas units, while wheel notches become a fixed step
 * that needs no conversion.
 */
#include "game/story/comic/ComicPageDrag.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/story/comic/ComicChapterController.h"

namespace game {

void ComicPageDrag::remapRefs(const engine::RefRemap& map) {
    map.apply(chapter);
}

float ComicPageDrag::canvasUnits(float screenPixels) const {
    // With a scale factor of 2, a drag of 100 pixels is 50 canvas units. Without a root canvas, or
    // with a scale of 0, the pixels pass through unchanged, which also avoids dividing by zero.
    if (engine::ui::Canvas* canvas = engine::ui::rectTransformOf(gameObject()).rootCanvas())
        if (float scale = canvas->scaleFactor(); scale > 0) return screenPixels / scale;
    return screenPixels;
}

void ComicPageDrag::OnDrag(engine::ui::PointerEventData& e) {
    if (ComicChapterController* c = chapter.get())
        c->onPageDrag({canvasUnits(e.delta.x), canvasUnits(e.delta.y)});
}

void ComicPageDrag::OnScroll(engine::ui::PointerEventData& e) {
    // The sign is turned round: a scrollDelta.y of -1 reaches the chapter as a movement of +160.
    if (ComicChapterController* c = chapter.get()) c->onPageDrag({0, -e.scrollDelta.y * kWheelStep});
}

} // namespace game

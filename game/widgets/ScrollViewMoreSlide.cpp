/*
 * Turns swipes and page calls into a page number and a normalised position, then eases the scroll
 * view there. Awake reads the grid and sets initialised_, without which swipes and page calls turn
 * nothing. measure derives the scroll range and thresholds from the cell sizes, and
 * applyContentWidth gives the content the matching width. Each turn starts from lastProportion,
 * the position of the last chosen page, and not from where the finger left the view.
 */
#include "game/widgets/ScrollViewMoreSlide.h"

#include "engine/anim/TweenManager.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace ui = engine::ui;

// snap_ and initialised_ are left out and start at their defaults, so a copy ignores swipes until
// its own Awake has run. A new field has to be added to this list to be copied.
ScrollViewMoreSlide::ScrollViewMoreSlide(const ScrollViewMoreSlide& other)
    : engine::Component(other)
    , scrollRect(other.scrollRect)
    , contentInitSize(other.contentInitSize)
    , totalItemNum(other.totalItemNum)
    , currentIndex(other.currentIndex)
    , leftOffset(other.leftOffset)
    , cellWidth(other.cellWidth)
    , spaceBetween(other.spaceBetween)
    , contentLength(other.contentLength)
    , firstItemLength(other.firstItemLength)
    , oneItemLength(other.oneItemLength)
    , oneItemProportion(other.oneItemProportion)
    , upperLimit(other.upperLimit)
    , lowerLimit(other.lowerLimit)
    , lastProportion(other.lastProportion)
    , beginMousePostionX(other.beginMousePostionX)
    , endMousePositionX(other.endMousePositionX) {}

float ScrollViewMoreSlide::GetContentLength(int number, float width, float space) {
    if (number < 2) return 0;
    return float(number - 1) * width + float(number - 1) * space;
}

void ScrollViewMoreSlide::Awake() {
    if (!scrollRect) scrollRect = gameObject().getComponent<ui::ScrollRect>();
    ui::ScrollRect* view = scrollRect.get();
    ui::RectTransform* content = view ? view->content() : nullptr;
    if (!content) {
        log().warning("ScrollViewMoreSlide: " + gameObject().name() +
                      " has no scroll view content; no page snapping");
        return;
    }
    if (auto* grid = content->gameObject().getComponent<ui::GridLayoutGroup>()) {
        leftOffset = grid->padding().left;
        cellWidth = grid->cellSize().x;
        spaceBetween = grid->spacing().x;
    } else {
        log().warning("ScrollViewMoreSlide: the content of " + gameObject().name() + " has no grid layout");
    }
    // Saved before applyContentWidth changes the size, so that InitContentLenght can restore it.
    contentInitSize = content->sizeDelta();
    totalItemNum = int(content->gameObject().childCount());
    initialised_ = true;
    // The order matters: applyContentWidth needs the contentLength measured here, and the position
    // is set to 0 only once the content has its final width.
    measure();
    applyContentWidth();
    currentIndex = 1;
    lastProportion = 0;
    view->setHorizontalNormalizedPosition(0);
}

void ScrollViewMoreSlide::remapRefs(const engine::RefRemap& map) {
    map.apply(scrollRect);
}

// Has to run again whenever the page count or a cell size changes, followed by applyContentWidth,
// or the page step no longer matches the real scroll range.
void ScrollViewMoreSlide::measure() {
    contentLength = GetContentLength(totalItemNum, cellWidth, spaceBetween);
    firstItemLength = cellWidth / 2 + leftOffset;
    oneItemLength = cellWidth + spaceBetween;
    if (contentLength > 0) {
        // Five cells of 300 with spacing 20 and margin 10 give 320 / 1280 = 0.25 a page, and
        // limits of 0.875 and 0.125. A turn that ends at or past a limit is set to exactly 1 or 0,
        // which absorbs overshoot and the rounding of repeated additions.
        oneItemProportion = oneItemLength / contentLength;
        upperLimit = 1 - firstItemLength / contentLength;
        lowerLimit = firstItemLength / contentLength;
    } else {
        // One page or none: no range to divide by, and nowhere to snap to but the start.
        oneItemProportion = 0;
        upperLimit = 1;
        lowerLimit = 0;
    }
}

// The scroll range is the content's width beyond the viewport's, so the content is made
// exactly contentLength wider than the viewport, whatever its anchors.
void ScrollViewMoreSlide::applyContentWidth() {
    ui::ScrollRect* view = scrollRect.get();
    ui::RectTransform* content = view ? view->content() : nullptr;
    ui::RectTransform* viewport = view ? view->viewport() : nullptr;
    if (!content || !viewport) return;
    // A viewport 600 wide and a contentLength of 1280 make the content 1880 wide.
    content->setSizeWithCurrentAnchors(ui::Axis::Horizontal, viewport->rect().width + contentLength);
}

float ScrollViewMoreSlide::canvasX(float screenX) const {
    // Cell sizes are canvas pixels; the pointer is in screen pixels.
    if (ui::Canvas* canvas = engine::ui::rectTransformOf(gameObject()).rootCanvas()) {
        float scale = canvas->scaleFactor();
        if (scale > 0) return screenX / scale;
    }
    return screenX;
}

void ScrollViewMoreSlide::OnBeginDrag(ui::PointerEventData& e) {
    beginMousePostionX = canvasX(e.position.x);
    snap_.kill(); // the finger takes over from a snap still under way
}

void ScrollViewMoreSlide::OnEndDrag(ui::PointerEventData& e) {
    endMousePositionX = canvasX(e.position.x);
    if (!initialised_) return;
    // Doubling halves the travel needed: with a firstItemLength of 160, the finger must move more
    // than 80 canvas pixels to turn a page.
    float dx = (beginMousePostionX - endMousePositionX) * 2;
    if (std::abs(dx) > firstItemLength) {
        if (dx > 0) {
            if (currentIndex >= totalItemNum) return;
            // With first 160 and one 320, a dx of 400 gives int(0.75) + 1 = 1 page and 520 gives
            // int(1.125) + 1 = 2. k itself is not capped: from page 4 of 5 at 0.75, two pages
            // reach 1.25, which the limit brings back to 1.
            int k = int((dx - firstItemLength) / oneItemLength) + 1;
            currentIndex = std::min(currentIndex + k, totalItemNum);
            lastProportion += float(k) * oneItemProportion;
            if (lastProportion >= upperLimit) lastProportion = 1;
        } else {
            if (currentIndex <= 1) return;
            // The mirror of the forward case, as the cast truncates towards zero: a dx of -520
            // gives int(-1.125) - 1 = -2 pages.
            int k = int((firstItemLength + dx) / oneItemLength) - 1;
            currentIndex = std::max(1, currentIndex + k);
            lastProportion += float(k) * oneItemProportion;
            if (lastProportion <= lowerLimit) lastProportion = 0;
        }
    }
    snapTo(lastProportion);
}

void ScrollViewMoreSlide::ToNextPage() {
    if (!initialised_ || currentIndex >= totalItemNum) return;
    // One page in the usual layout (half a cell and the margin are less than a cell and its
    // spacing); never less than one, or "next" would stand still.
    int k = std::max(1, int(-firstItemLength / oneItemLength) + 1);
    currentIndex = std::min(currentIndex + k, totalItemNum);
    lastProportion += float(k) * oneItemProportion;
    if (lastProportion >= upperLimit) lastProportion = 1;
    snapTo(lastProportion);
}

// Goes back towards the first page; it does not jump to the final one. With first 160 and one 320,
// k is int(-0.5) - 1 = -1.
void ScrollViewMoreSlide::ToLastPage() {
    if (!initialised_ || currentIndex <= 1) return;
    int k = std::min(-1, int(-firstItemLength / oneItemLength) - 1);
    currentIndex = std::max(1, currentIndex + k);
    lastProportion += float(k) * oneItemProportion;
    if (lastProportion <= lowerLimit) lastProportion = 0;
    snapTo(lastProportion);
}

void ScrollViewMoreSlide::ModifyContentLength(int childNum) {
    totalItemNum = std::max(0, childNum);
    measure();
    applyContentWidth();
    // The inner max keeps the upper bound at 1 or more, as std::clamp needs; an empty list thus
    // leaves currentIndex at 1.
    currentIndex = std::clamp(currentIndex, 1, std::max(1, totalItemNum));
}

// Only the size is put back. The page count and measures stay, and the next ModifyContentLength
// sets the width again.
void ScrollViewMoreSlide::InitContentLenght() {
    ui::ScrollRect* view = scrollRect.get();
    if (ui::RectTransform* content = view ? view->content() : nullptr) content->setSizeDelta(contentInitSize);
}

void ScrollViewMoreSlide::snapTo(float proportion) {
    ui::ScrollRect* view = scrollRect.get();
    if (!view) return;
    // The snap replaces the scroll view's own coasting, which would pull against it.
    view->stopMovement();
    // Two tweens alive at once would both write the position, so the old one ends first.
    snap_.kill();
    auto* tweens = engine().findModule<engine::TweenManager>();
    // Without a tween module the view jumps straight to the page, so paging still works.
    if (!tweens) {
        view->setHorizontalNormalizedPosition(proportion);
        return;
    }
    // The lambdas outlive this call, so they hold a Ref and test it on each use instead of keeping
    // a bare pointer to the view.
    engine::Ref<ui::ScrollRect> target = view;
    snap_ = tweens
                ->to<float>([target] { return target ? target->horizontalNormalizedPosition() : 0.0f; },
                            [target](float v) {
                                if (auto* s = target.get()) s->setHorizontalNormalizedPosition(v);
                            },
                            proportion, kSnapSeconds)
                .setEase(engine::Ease::OutQuint)
                .setUpdate(true)
                .setTarget(view);
}

} // namespace game

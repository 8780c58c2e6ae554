// A horizontal scroll view that snaps to pages: its content is a grid of equal cells (one
// cell a page), and a swipe longer than half a cell plus the grid's left margin turns as many
// pages as it covers; a shorter one snaps back to the page it started on. The snap animates
// the horizontal normalised position over 0.5 s with quintic ease-out, on real time.
//
// Measures (canvas pixels): with n pages, cell width w, spacing s and left margin l,
//   contentLength     (n - 1) (w + s), 0 for fewer than two pages: the scroll range
//   firstItemLength   w / 2 + l        a swipe (doubled) longer than this turns a page
//   oneItemLength     w + s
//   oneItemProportion oneItemLength / contentLength: one page of normalised position
// Five cells of 300 with spacing 20: contentLength 1280, a page is 0.25.
//
// A swipe, from drag begin to drag end (pointer x, doubled: dx > 0 goes to the next page):
//   |dx| <= firstItemLength          snap back to lastProportion
//   dx > 0, not on the last page     k = trunc((dx - first) / one) + 1 pages on, at most to the
//                                    last; lastProportion += k pages (1 once near the end)
//   dx < 0, not on the first page    k = trunc((first + dx) / one) - 1 (negative) pages back,
//                                    at least to the first; lastProportion += k pages (0 near
//                                    the start)
//   on the last (first) page swiping on (back): no snap, the scroll view's own spring acts
//
// With one page (or none) there is no range: nothing divides by it, and swipes and page calls
// do nothing.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class ScrollRect;
}

namespace game {

class ScrollViewMoreSlide final : public engine::Component,
                                  public engine::ui::IBeginDragHandler,
                                  public engine::ui::IEndDragHandler {
    ENGINE_COMPONENT(ScrollViewMoreSlide)
public:
    static constexpr float kSnapSeconds = 0.5f;

    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Vec2 contentInitSize{}; // the content's size delta at creation
    int totalItemNum = 0;           // pages (children of the content)
    int currentIndex = 1;           // the current page, from 1
    float leftOffset = 0;
    float cellWidth = 0;
    float spaceBetween = 0;
    float contentLength = 0;
    float firstItemLength = 0;
    float oneItemLength = 0;
    float oneItemProportion = 0;
    float upperLimit = 1;
    float lowerLimit = 0;
    float lastProportion = 0;
    float beginMousePostionX = 0;
    float endMousePositionX = 0;

    ScrollViewMoreSlide() = default;
    // A copy (Instantiate) does not share the original's running snap.
    ScrollViewMoreSlide(const ScrollViewMoreSlide& other);

    // Reads the grid, sizes the content, goes to page 1 at normalised position 0.
    void Awake() override;
    void remapRefs(const engine::RefRemap& map) override;

    engine::ui::ScrollRect* ScrollRect() const { return scrollRect.get(); }

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

    void ToNextPage();
    void ToLastPage();
    // Re-measures for `childNum` pages (a list that gained or lost pages).
    void ModifyContentLength(int childNum);
    // Gives the content back the size it had at creation.
    void InitContentLenght();
    static float GetContentLength(int number, float width, float spaceBetween);

    // The scroll view is animating to a page.
    bool isSnapping() const { return snap_.isPlaying(); }

private:
    void measure();
    void applyContentWidth();
    void snapTo(float proportion);
    float canvasX(float screenX) const;

    engine::Tween snap_;
    bool initialised_ = false;
};

} // namespace game

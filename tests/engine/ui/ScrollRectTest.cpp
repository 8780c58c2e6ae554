/*
 * Drives a scroll view with setters, simulated drags, the wheel and coasting, then checks the
 * content's position, its velocity and what is hit or drawn. The tests share a rig with 2000 px of
 * content in an 800 px viewport, so the content's y runs from 0 at the top of the list to 1200 at
 * its end. Drags go press, move, move, release: the first move sets the drag going and later ones
 * carry the content.
 */
#include "engine/ui/ScrollRect.h"

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

#include <gtest/gtest.h>

// Inside the namespace: engine::ui::Image, not the renderer's picture type.
namespace engine::ui {

using uitest::UiWorld;

namespace {

// A vertical list: a 600 x 800 viewport centred on the screen (y 560..1360) holding a
// content 600 x 2000 pinned to the viewport's top, and a button in the content's top row.
struct ListRig {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* row = nullptr;
    int clicks = 0;
    std::vector<Vec2> changes;

    // The listeners capture `this`, so a rig must stay at the address it was built at.
    explicit ListRig(UiWorld& w, MovementType movement = MovementType::Elastic) {
        GameObject* view = w.element("view", {600, 800});
        view->addComponent<Image>();
        view->addComponent<RectMask2D>();
        GameObject* contentGo = w.element("content", {0, 2000}, {}, view);
        content = contentGo->getComponent<RectTransform>();
        // Anchored to both top corners, the content takes the viewport's width, which is why its
        // own is given as 0. With the pivot at the top as well, anchored y equals the distance
        // scrolled.
        content->setAnchors({0, 1}, {1, 1});
        content->setPivot({0.5f, 1});
        content->setAnchoredPosition({0, 0});
        // Centred 50 below the content's top, the row covers screen y 1260 to 1360 before any
        // scrolling.
        GameObject* rowGo = w.element("row", {600, 100}, {0, -50}, contentGo);
        rowGo->getComponent<RectTransform>()->setAnchors({0.5f, 1}, {0.5f, 1});
        rowGo->addComponent<Image>();
        row = rowGo->addComponent<Button>();
        row->onClick.addListener([this] { ++clicks; });
        scroll = view->addComponent<ScrollRect>();
        scroll->setContent(content);
        scroll->setHorizontal(false);
        scroll->setMovementType(movement);
        scroll->onValueChanged.addListener([this](Vec2 p) { changes.push_back(p); });
    }
};

} // namespace

// The position is 1 - y / 1200, so y = 600 reads as 0.5.
TEST(ScrollRect, NormalizedPositionReadsAndMovesTheContent) {
    UiWorld w;
    ListRig rig(w);
    w.frame();
    EXPECT_NEAR(rig.scroll->verticalNormalizedPosition(), 1, 1e-4f) << "content top at the view top: 1";
    rig.scroll->setVerticalNormalizedPosition(0);
    EXPECT_NEAR(rig.content->anchoredPosition().y, 1200, 0.01f) << "2000 - 800 px hidden, all of it above";
    rig.scroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(rig.content->anchoredPosition().y, 600, 0.01f);
    EXPECT_NEAR(rig.scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
    w.frame();
    ASSERT_FALSE(rig.changes.empty());
    EXPECT_NEAR(rig.changes.back().y, 0.5f, 1e-4f);
}

TEST(ScrollRect, ADragOnARowScrollsTheListAndCancelsTheClick) {
    UiWorld w;
    ListRig rig(w, MovementType::Clamped);
    // A coast after the release would spoil the exact distance checked below.
    rig.scroll->setInertia(false);
    const Vec2 onRow{540, 1300};
    w.press(onRow);
    // These 30 px start the drag without moving the content, so the shift is 1500 - 1330 = 170,
    // not 200.
    w.move({540, 1330});
    w.move({540, 1500});
    w.release({540, 1500});
    EXPECT_NEAR(rig.content->anchoredPosition().y, 170, 0.01f)
        << "the content follows the pointer from where the drag began";
    EXPECT_EQ(rig.clicks, 0);
    EXPECT_FALSE(rig.scroll->isDragging());
}

TEST(ScrollRect, ClampedContentNeverLeavesItsEdges) {
    UiWorld w;
    ListRig rig(w, MovementType::Clamped);
    w.press({540, 1000});
    w.move({540, 900});
    // The pointer is now below the viewport, which ends at 560, and the drag still belongs to the
    // list.
    w.move({540, 500}); // pulling the top edge down
    EXPECT_NEAR(rig.content->anchoredPosition().y, 0, 0.01f);
    w.release({540, 500});
    rig.scroll->setVerticalNormalizedPosition(0);
    w.press({540, 700});
    w.move({540, 800});
    w.move({540, 1800}); // pulling the bottom edge up
    EXPECT_NEAR(rig.content->anchoredPosition().y, 1200, 0.01f);
    w.release({540, 1800});
}

TEST(ScrollRect, ElasticContentSpringsBack) {
    UiWorld w;
    ListRig rig(w, MovementType::Elastic);
    w.press({540, 1000});
    w.move({540, 980});
    w.move({540, 600}); // 400 px past the top edge
    float pulled = rig.content->anchoredPosition().y;
    EXPECT_LT(pulled, 0) << "it gives way";
    EXPECT_GT(pulled, -400) << "but less than the finger moved";
    w.release({540, 600});
    w.frames(60);
    EXPECT_NEAR(rig.content->anchoredPosition().y, 0, 0.5f) << "back at the edge after a second";
    // An exact zero: a spring that merely died down would keep a small remainder.
    EXPECT_EQ(rig.scroll->velocity(), (Vec2{}));
}

TEST(ScrollRect, InertiaCoastsAndSlowsDownUnderTimeScaleZero) {
    UiWorld w;
    // With game time stopped the list must still coast, so it has to run on unscaled time.
    w.engine.time().timeScale = 0;
    ListRig rig(w, MovementType::Clamped);
    rig.scroll->setVerticalNormalizedPosition(0.5f); // room to coast
    w.press({540, 900});
    for (int i = 1; i <= 5; ++i)
        w.move({540, 900.0f + 30 * i});
    w.release({540, 1050});
    float atRelease = rig.content->anchoredPosition().y;
    float v0 = rig.scroll->velocity().y;
    EXPECT_GT(v0, 500) << "the list keeps the finger's speed";
    w.frame();
    float step1 = rig.content->anchoredPosition().y - atRelease;
    EXPECT_GT(step1, 0);
    w.frames(30);
    float v30 = rig.scroll->velocity().y;
    EXPECT_LT(v30, v0 * 0.5f) << "half a second of 0.135 per second leaves about 37 %";
    EXPECT_GT(v30, v0 * 0.25f);
    w.frames(600);
    // Decay alone would leave about 2e-9 of the speed after ten seconds, so an exact 0 means the
    // motion is cut off at some point.
    EXPECT_EQ(rig.scroll->velocity().y, 0) << "it stops";
    w.tap({540, 960});
    EXPECT_EQ(rig.scroll->velocity().y, 0);
}

TEST(ScrollRect, PressingStopsACoast) {
    UiWorld w;
    ListRig rig(w, MovementType::Clamped);
    rig.scroll->setVerticalNormalizedPosition(0.5f);
    rig.scroll->setVelocity({0, 800});
    w.frame();
    EXPECT_GT(rig.scroll->velocity().y, 0);
    w.press({540, 700});
    // No drag has begun here: the press by itself ends the coast.
    EXPECT_EQ(rig.scroll->velocity().y, 0);
    float y = rig.content->anchoredPosition().y;
    w.frames(5);
    EXPECT_EQ(rig.content->anchoredPosition().y, y);
    w.release({540, 700});
}

TEST(ScrollRect, WheelScrollsAndTheMaskHidesRowsOutside) {
    UiWorld w;
    ListRig rig(w, MovementType::Clamped);
    // Puts the pointer over the viewport, so that the wheel has the list as its target.
    w.move({540, 960});
    w.engine.input().pushWheel(-2); // towards the user: further down the list
    w.frame();
    EXPECT_NEAR(rig.content->anchoredPosition().y, 2 * rig.scroll->scrollSensitivity(), 0.01f);

    // The row scrolled up out of the viewport: not drawn inside, not tappable.
    rig.scroll->setVerticalNormalizedPosition(0);
    // Scrolled by 1200, the row sits at y 2460 to 2560, far above the viewport's top at 1360.
    w.frame();
    auto hits =
        w.events->raycastAll(rig.row->gameObject().getComponent<RectTransform>()->screenRect().center());
    for (auto& h : hits)
        EXPECT_NE(h.gameObject->name(), "row");
    // The row may be left out of the draw list altogether; if it is there, its clip must be the
    // viewport's, y 560 and 800 high.
    for (auto& cmd : w.draw())
        if (cmd.source == "row") {
            ASSERT_TRUE(cmd.clip.has_value());
            EXPECT_NEAR(cmd.clip->y, 560, 0.01f);
            EXPECT_NEAR(cmd.clip->height, 800, 0.01f);
        }
}

} // namespace engine::ui

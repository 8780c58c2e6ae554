// The endlessly scrolling tiled background and pictures fitted into their frames.
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/house/view/BackgroundScroller.h"
#include "game/house/view/ImageAutoResize.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

using engine::Vec2;
namespace ui = engine::ui;

TEST(BackgroundScroller, FourTilesSlideDiagonallyAndJumpBack) {
    engine::TestGame game;
    game::BackgroundScroller* scroller = nullptr;
    engine::GameObject* tileObject = nullptr;
    game.load([&](engine::Scene& s) {
        auto* canvas = ui::createUiObject(s, "Canvas");
        canvas->addComponent<ui::Canvas>();
        auto* go = ui::createUiObject(s, "Background", canvas);
        ui::rectTransformOf(*go).setAnchoredPosition({0, 0});
        tileObject = ui::createUiObject(s, "Tile", go);
        auto& tileRect = ui::rectTransformOf(*tileObject);
        tileRect.setSizeDelta({300, 200});
        auto* tile = tileObject->addComponent<ui::Image>();
        scroller = go->addComponent<game::BackgroundScroller>();
        scroller->image = tile;
        scroller->speed = 50;
    });
    // The scene holds one tile; the first frame makes the other three, so the children can be
    // counted only after it.
    game.step();
    engine::GameObject& background = scroller->gameObject();
    ASSERT_EQ(background.childCount(), 4u);
    // A set ignores the order in which the tiles were made, and two tiles on the same spot would
    // merge into one entry and fail the comparison.
    std::set<std::pair<float, float>> at;
    for (size_t i = 0; i < background.childCount(); ++i) {
        Vec2 p = ui::rectTransformOf(*background.child(i)).anchoredPosition();
        at.insert({p.x, p.y});
    }
    EXPECT_EQ(at, (std::set<std::pair<float, float>>{{0, 0}, {300, 0}, {0, 200}, {300, 200}}));
    // The end lies exactly one tile, 300 by 200, from the start. The pattern repeats at that
    // distance, so the jump back cannot be seen.
    EXPECT_EQ(scroller->endPosition, (scroller->startPosition - Vec2{300, 200}));

    // Each frame 50 units along the diagonal toward (-300, -200), which is 360.6 units long.
    Vec2 start = scroller->startPosition;
    // About (-0.832, -0.555), so one step of 50 moves the background by about (-41.6, -27.7).
    Vec2 direction = Vec2{-300, -200}.normalized();
    auto along = [&](float distance) {
        Vec2 p = background.transform().localPosition().xy();
        EXPECT_NEAR(p.x, start.x + direction.x * distance, 1e-3) << distance;
        EXPECT_NEAR(p.y, start.y + direction.y * distance, 1e-3) << distance;
    };
    along(50); // the first frame: Start, then the first step
    // Seven steps by now: 7 x 50 = 350, still short of 360.6. The next would make 400 and pass the
    // end.
    game.step(6);
    along(350);
    game.step(); // the end is reached: back to the start
    // Exactly the start: the 39.4 units of overshoot are dropped, not carried into the next round.
    EXPECT_EQ(background.transform().localPosition().xy(), start);
    game.step();
    along(50);
}

TEST(ImageAutoResize, FitsInsideTheFrameKeepingProportionsNeverEnlarging) {
    struct Case {
        Vec2 picture, frame, fitted;
    };
    // In the fourth case the width is halved first, giving 300 x 150. That is still taller than
    // 100, so it shrinks again by two thirds to 200 x 100. The last case fits exactly and must
    // come back unchanged.
    for (Case c : {Case{{400, 200}, {300, 300}, {300, 150}}, // too wide: fit the width
                   Case{{200, 400}, {300, 300}, {150, 300}}, // too tall: fit the height
                   Case{{100, 50}, {300, 300}, {100, 50}},   // small: its own size
                   Case{{600, 300}, {300, 100}, {200, 100}}, // too wide and, fitted, still too tall
                   Case{{300, 300}, {300, 300}, {300, 300}}}) {
        Vec2 got = game::ImageAutoResize::fit(c.picture, c.frame);
        EXPECT_NEAR(got.x, c.fitted.x, 1e-3) << c.picture.x << "x" << c.picture.y;
        EXPECT_NEAR(got.y, c.fitted.y, 1e-3) << c.picture.x << "x" << c.picture.y;
    }
}

TEST(ImageAutoResize, EachActivationFitsTheCurrentPictureIntoTheFirstFrame) {
    engine::TestGame game;
    ui::Image* image = nullptr;
    game.load([&](engine::Scene& s) {
        auto* canvas = ui::createUiObject(s, "Canvas");
        canvas->addComponent<ui::Canvas>();
        auto* go = ui::createUiObject(s, "Photo", canvas);
        ui::rectTransformOf(*go).setSizeDelta({300, 300});
        image = go->addComponent<ui::Image>(engine::Sprite::solid({400, 200}));
        go->addComponent<game::ImageAutoResize>();
    });
    auto& rect = ui::rectTransformOf(image->gameObject());
    // No frame has run yet: activation during the load does the fitting, 400 x 200 scaled by 0.75.
    EXPECT_EQ(rect.size(), (Vec2{300, 150}));

    // A new sprite alone is not what the test relies on; switching the object off and on again is
    // what makes the component fit it.
    image->gameObject().SetActive(false);
    image->setSprite(engine::Sprite::solid({100, 400}));
    image->gameObject().SetActive(true);
    // 400 high into 300 is a factor of 0.75, hence 75 x 300. Had the already shrunken rectangle
    // served as the frame, the height of 150 would have given 37.5 x 150, and pictures would get
    // smaller with each activation.
    EXPECT_EQ(rect.size(), (Vec2{75, 300})); // fitted into the 300 x 300 frame, not into 300 x 150

    image->gameObject().SetActive(false);
    image->setSprite(nullptr);
    image->gameObject().SetActive(true);
    EXPECT_EQ(rect.size(), (Vec2{75, 300})); // no picture: left as it is
}

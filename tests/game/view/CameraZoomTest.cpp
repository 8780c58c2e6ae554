// Zooming with two fingers and the mouse wheel, and the spring back to the start size.
#include "CameraScene.h"
#include "ViewTestSupport.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/manager/GameManager.h"

#include <gtest/gtest.h>

using engine::Vec2;
using view_test::CameraScene;

namespace {

// Fingers start 200 px apart at the centre and move `step` px apart each (or together, when
// negative) every frame for `frames` frames.
void pinch(CameraScene& c, float step, int frames) {
    Vec2 a{440, 960}, b{640, 960};
    c.fingersDown(a, b);
    for (int i = 1; i <= frames; ++i)
        c.fingersMove(a - Vec2{step * i, 0}, b + Vec2{step * i, 0});
    c.fingersUp(a - Vec2{step * frames, 0}, b + Vec2{step * frames, 0});
}

} // namespace

TEST(CameraZoom, APinchZoomsInSmoothlyAndStopsAtTheLimit) {
    CameraScene c;
    Vec2 a{440, 960}, b{640, 960};
    c.fingersDown(a, b);
    EXPECT_FLOAT_EQ(c.size(), 5); // no movement yet, no change
    float last = c.size();
    for (int i = 1; i <= 30; ++i) {
        c.fingersMove(a - Vec2{10.0f * i, 0}, b + Vec2{10.0f * i, 0}); // 20 px more apart a frame
        EXPECT_LE(c.size(), last) << "frame " << i;
        EXPECT_GE(c.size(), 2.0f) << "frame " << i;
        if (i == 1) {
            EXPECT_GT(c.size(), 5 - 20 * 0.1f); // eased toward its goal, not jumped to it
        }
        last = c.size();
    }
    EXPECT_NEAR(c.size(), 2, 0.05);
    EXPECT_TRUE(c.zoom->wasZooming);
}

TEST(CameraZoom, LiftingTheFingersSpringsBackToTheStartSizeWithinTwoSeconds) {
    CameraScene c;
    pinch(c, 10, 20);
    float lifted = c.size();
    ASSERT_LT(lifted, 4);
    c.game.step();
    EXPECT_TRUE(c.zoom->isResetting);
    EXPECT_GT(c.size(), lifted);
    EXPECT_LT(c.size(), 5); // it springs, it does not jump
    c.game.stepSeconds(2);
    EXPECT_FLOAT_EQ(c.size(), 5);
    EXPECT_FALSE(c.zoom->isResetting);
}

TEST(CameraZoom, APinchOutStopsAtTheMaximum) {
    CameraScene c;
    Vec2 a{140, 960}, b{940, 960};
    c.fingersDown(a, b);
    for (int i = 1; i <= 30; ++i) {
        c.fingersMove(a + Vec2{12.0f * i, 0}, b - Vec2{12.0f * i, 0});
        EXPECT_LE(c.size(), 10.0f);
    }
    EXPECT_GT(c.size(), 9);
}

TEST(CameraZoom, AMaximumBelowTheStartSizeIsRaisedSoAPinchNeverForcesAZoomIn) {
    CameraScene c({.maxOrthoSize = 3});
    EXPECT_FLOAT_EQ(c.zoom->maxOrthoSize, 5);
    EXPECT_FLOAT_EQ(c.zoom->initialOrthoSize, 5);
    EXPECT_TRUE(c.game.logged("raised to"));
    // Fingers coming together ask to see more: the size stays at its start, never dropping to
    // the old maximum.
    Vec2 a{140, 960}, b{940, 960};
    c.fingersDown(a, b);
    for (int i = 1; i <= 10; ++i) {
        c.fingersMove(a + Vec2{10.0f * i, 0}, b - Vec2{10.0f * i, 0});
        EXPECT_FLOAT_EQ(c.size(), 5) << "frame " << i;
    }
}

TEST(CameraZoom, TheWheelStepsAtOnceAndSpringsBack) {
    CameraScene c;
    c.game.wheel(1); // one notch toward the house: a step the eye sees, not a flicker
    EXPECT_FLOAT_EQ(c.size(), 3.3f);
    EXPECT_GT(1 - c.size() / 5, 0.1f) << "more than a tenth closer";
    c.game.step();
    EXPECT_TRUE(c.zoom->isResetting);
    c.game.stepSeconds(2);
    EXPECT_FLOAT_EQ(c.size(), 5);

    c.game.wheel(-2);
    EXPECT_FLOAT_EQ(c.size(), 8.4f);
    c.game.wheel(100); // far past the limit
    EXPECT_FLOAT_EQ(c.size(), 2);
}

TEST(CameraZoom, ASelectedPieceOrTheShownCursorTurnsTheZoomOff) {
    CameraScene c;
    bool selected = true, cursor = false;
    c.zoom->pieceSelected = [&] { return selected; };
    c.zoom->placementCursorShown = [&] { return cursor; };
    c.game.wheel(1);
    EXPECT_FLOAT_EQ(c.size(), 5);
    pinch(c, 10, 10);
    EXPECT_FLOAT_EQ(c.size(), 5);

    selected = false;
    cursor = true; // the cursor stops a pinch, not the wheel
    pinch(c, 10, 10);
    EXPECT_FLOAT_EQ(c.size(), 5);
    c.game.wheel(1);
    EXPECT_FLOAT_EQ(c.size(), 3.3f);
}

TEST(CameraZoom, ResetCameraSizeStopsTheSpringAtTheStartSize) {
    CameraScene c;
    pinch(c, 10, 20);
    c.game.step();
    ASSERT_TRUE(c.zoom->isResetting);
    c.zoom->ResetCameraSize();
    EXPECT_FLOAT_EQ(c.size(), 5);
    EXPECT_FALSE(c.zoom->isResetting);

    c.zoom->SetInitialOrthoSize(7);
    c.game.wheel(1);
    c.game.stepSeconds(2.5);
    EXPECT_FLOAT_EQ(c.size(), 7);
}

TEST(CameraZoom, InTheHouseItYieldsToThePieceBeingEditedAndTheShownCursor) {
    view_test::LitHouse h("2024-05-01T12:00:00");
    engine::Camera* camera = h.house.camera.get();
    auto* zoom = camera->gameObject().addComponent<game::CameraZoomController>();
    h.game->step();
    const float start = camera->orthographicSize();
    auto* piece = h.place(view_test::kTable, 3, 3);
    ASSERT_TRUE(piece);

    h.house.gm->state = "furniture";
    h.house.gm->chosenFurnitureSize = piece;
    piece->removable = true; // selected and being edited
    h.game->wheel(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), start);

    piece->removable = false; // confirmed: the wheel zooms again
    h.game->wheel(1);
    EXPECT_LT(camera->orthographicSize(), start);
    zoom->ResetCameraSize();

    engine::GameObject* cursor = h.game->scene().createGameObject("cursor");
    h.house.gm->cursor = cursor; // the placement cursor is shown: no pinch
    engine::Vec2 a{440, 960}, b{640, 960};
    h.game->touch(0, engine::TouchPhase::Began, a);
    h.game->touch(1, engine::TouchPhase::Began, b);
    h.game->step();
    for (int i = 1; i <= 5; ++i) {
        h.game->touch(0, engine::TouchPhase::Moved, a - engine::Vec2{10.0f * i, 0});
        h.game->touch(1, engine::TouchPhase::Moved, b + engine::Vec2{10.0f * i, 0});
        h.game->step();
    }
    EXPECT_FLOAT_EQ(camera->orthographicSize(), start);
}

// Panning the house with one finger (or the mouse): smoothing, the rectangle's edges, taps,
// and everything the pan must yield to.
#include "CameraScene.h"
#include "ViewTestSupport.h"

#include <gtest/gtest.h>

using engine::Vec2;
using view_test::CameraScene;

TEST(CameraPan, FollowsTheFingerSmoothlyAndSettlesOnItsTarget) {
    CameraScene c;
    // 216 px to the left is a fifth of the screen: the view moves right, toward 2 units.
    c.game.press(CameraScene::kCentre);
    float last = 0;
    for (int i = 1; i <= 12; ++i) {
        c.game.move(CameraScene::kCentre - Vec2{18.0f * i, 0});
        float x = c.position().x;
        EXPECT_GE(x, last) << "frame " << i; // never back against the finger
        last = x;
    }
    c.game.release(CameraScene::kCentre - Vec2{216, 0});
    EXPECT_GT(c.position().x, 0);
    EXPECT_LT(c.position().x, c.pan->targetPosition.x); // it trails its target ...
    float atRelease = c.position().x;
    c.game.stepSeconds(0.1);
    EXPECT_GT(c.position().x, atRelease); // ... and glides on after the finger lifts
    c.game.stepSeconds(1.5);
    EXPECT_NEAR(c.pan->targetPosition.x, 2, 1e-4); // the whole drag, at any frame rate
    EXPECT_NEAR(c.position().x, 2, 1e-3);
    EXPECT_FLOAT_EQ(c.position().y, 0);
    EXPECT_FLOAT_EQ(c.position().z, -10);
}

TEST(CameraPan, TheSameDragPansAsFarAtThirtyFramesASecondAsAtSixty) {
    float reached[2] = {};
    for (int run = 0; run < 2; ++run) {
        CameraScene c;
        const float dt = run == 0 ? 1.0f / 60 : 1.0f / 30;
        engine::Engine& e = c.game.engine();
        e.input().pushPointerDown(CameraScene::kCentre);
        e.frame(dt);
        for (int i = 1; i <= 10; ++i) {
            e.input().pushPointerMove(CameraScene::kCentre - Vec2{21.6f * i, 10.8f * i});
            e.frame(dt);
        }
        e.input().pushPointerUp(CameraScene::kCentre - Vec2{216, 108});
        for (int i = 0; i < 90; ++i)
            e.frame(dt);
        reached[run] = c.position().x;
        // 216 px across and 108 px up are a fifth and a tenth of the screen's width: the view
        // goes the way the finger went, at the same gain on both axes.
        EXPECT_NEAR(c.position().y, 1, 1e-3);
    }
    EXPECT_NEAR(reached[0], 2, 1e-3);
    EXPECT_NEAR(reached[1], 2, 1e-3);
}

TEST(CameraPan, StopsAtTheEdgesEvenWhenTheFingerKeepsGoing) {
    CameraScene c;
    for (int stroke = 0; stroke < 2; ++stroke) {
        c.game.drag({1000, 960}, {80, 1400}, 0.2); // left and up: the view goes right and down
        c.game.stepSeconds(0.5);
        EXPECT_LE(c.position().x, 3.0f);
        EXPECT_GE(c.position().y, -2.0f);
    }
    EXPECT_NEAR(c.position().x, 3, 1e-3);
    EXPECT_NEAR(c.position().y, -2, 1e-3);
    EXPECT_FLOAT_EQ(c.pan->targetPosition.x, 3);
    EXPECT_FLOAT_EQ(c.pan->targetPosition.y, -2);
}

TEST(CameraPan, ATapDoesNotMoveTheCamera) {
    CameraScene c;
    c.game.tap({300, 700});
    c.game.hold({800, 1200}, 0.5);
    c.game.stepSeconds(0.5);
    EXPECT_EQ(c.position(), engine::Vec3(0, 0, -10));
}

TEST(CameraPan, APressOnThePanelDoesNotPanTheHouse) {
    CameraScene c;
    c.game.drag(CameraScene::kOnPanel, CameraScene::kOnPanel + Vec2{-400, 600}, 0.3);
    c.game.stepSeconds(0.5);
    EXPECT_EQ(c.position(), engine::Vec3(0, 0, -10));
}

TEST(CameraPan, HoldsWhileAScrollWatcherReportsDragging) {
    // The list is not on the interface layer here, so only its watcher holds the pan.
    CameraScene c({.listOnInterfaceLayer = false});
    c.game.press(CameraScene::kOnList);
    c.game.move(CameraScene::kOnList - Vec2{5, 0}); // under the drag threshold: the pan may start
    c.game.move(CameraScene::kOnList - Vec2{30, 0});
    ASSERT_TRUE(c.listWatcher->isDragging);
    engine::Vec3 held = c.position();
    for (int i = 2; i <= 10; ++i) {
        c.game.move(CameraScene::kOnList - Vec2{30.0f * i, 0});
        EXPECT_TRUE(c.listWatcher->isDragging);
        EXPECT_EQ(c.position(), held) << "frame " << i;
    }
    c.game.release(CameraScene::kOnList - Vec2{300, 0});
    EXPECT_FALSE(c.listWatcher->isDragging);
    c.game.stepSeconds(1);
    EXPECT_EQ(c.position(), held); // no glide, no jump once the list lets go
    EXPECT_LT(held.x, 0.1f);       // at most the few pixels before the list took the drag
}

TEST(CameraPan, AListOnTheInterfaceNeverPansTheHouse) {
    CameraScene c;
    c.game.drag(CameraScene::kOnList, CameraScene::kOnList - Vec2{400, 0}, 0.3);
    c.game.stepSeconds(0.5);
    EXPECT_EQ(c.position(), engine::Vec3(0, 0, -10));
}

TEST(CameraPan, HoldsWhileAPieceIsDraggedOrAWallpaperIsSelected) {
    for (int which = 0; which < 3; ++which) {
        CameraScene c;
        bool extra = false;
        c.pan->addPauseCondition([&] { return extra; });
        if (which == 0) c.hub->isDraggingObject = true;
        if (which == 1) c.hub->wallpaperSelected = true;
        if (which == 2) extra = true; // the panel's icon drag, wired by the decoration panel
        c.game.drag(CameraScene::kCentre, CameraScene::kCentre - Vec2{300, 300}, 0.3);
        c.game.stepSeconds(0.5);
        EXPECT_EQ(c.position(), engine::Vec3(0, 0, -10)) << "case " << which;
    }
}

TEST(CameraPan, APieceDragThatStartsMidPanStopsTheCameraWhereItIs) {
    CameraScene c;
    c.game.press(CameraScene::kCentre);
    for (int i = 1; i <= 6; ++i)
        c.game.move(CameraScene::kCentre - Vec2{30.0f * i, 0});
    c.hub->isDraggingObject = true; // the finger now carries a piece
    engine::Vec3 held = c.position();
    for (int i = 7; i <= 12; ++i)
        c.game.move(CameraScene::kCentre - Vec2{30.0f * i, 0});
    c.game.release(CameraScene::kCentre - Vec2{360, 0});
    c.hub->isDraggingObject = false;
    c.game.stepSeconds(1);
    EXPECT_EQ(c.position(), held);
}

TEST(CameraPan, APinchDoesNotPan) {
    CameraScene c;
    c.fingersDown({440, 960}, {640, 960});
    for (int i = 1; i <= 10; ++i)
        c.fingersMove(Vec2{440, 960} - Vec2{0, 25.0f * i}, Vec2{640, 960} + Vec2{0, 25.0f * i});
    c.fingersUp({440, 710}, {640, 1210});
    c.game.stepSeconds(1);
    EXPECT_FLOAT_EQ(c.position().x, 0);
    EXPECT_FLOAT_EQ(c.position().y, 0);
}

TEST(CameraPan, SwitchedOffItStaysAndSwitchedOnItStartsFromWhereItIs) {
    CameraScene c;
    c.pan->setEnabled(false); // the cleaning game or the phone is open
    c.game.drag(CameraScene::kCentre, CameraScene::kCentre - Vec2{300, 0}, 0.3);
    c.game.stepSeconds(0.5);
    EXPECT_EQ(c.position(), engine::Vec3(0, 0, -10));
    c.camera->transform().setPosition({1, 1, -10}); // something else moved it meanwhile
    c.pan->setEnabled(true);
    c.game.stepSeconds(0.5);
    EXPECT_EQ(c.position(), engine::Vec3(1, 1, -10));
}

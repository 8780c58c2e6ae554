/*
 * Feeds raw input events to an Input and checks what a frame then sees, and checks the layer name
 * table as well. Events are pushed first and beginFrame turns them into that frame's state:
 * one-frame flags such as pointerDown or keyDown, and held state that lasts until a release.
 */
#include "engine/core/Input.h"

#include "engine/core/Layers.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Input, PointerFlagsFollowTheEventsOfEachFrame) {
    struct Row {
        const char* events; // d = down, u = up, m = move
        bool down, held, up;
    };
    // Rows run in order on one Input: the state carries over between frames.
    const Row rows[] = {
        {"d", true, true, false},  {"", false, true, false},  {"m", false, true, false},
        {"u", false, false, true}, {"", false, false, false}, {"du", true, false, true},
    };
    Input in;
    // In the row "du" a press and release share one frame: down and up both report, though held is
    // already false, so a quick tap is not lost.
    for (const Row& r : rows) {
        for (const char* e = r.events; *e; ++e) {
            if (*e == 'd') in.pushPointerDown({1, 2});
            if (*e == 'u') in.pushPointerUp({1, 2});
            if (*e == 'm') in.pushPointerMove({5, 6});
        }
        in.beginFrame();
        SCOPED_TRACE(r.events);
        EXPECT_EQ(in.pointerDown(), r.down);
        EXPECT_EQ(in.pointerHeld(), r.held);
        EXPECT_EQ(in.pointerUp(), r.up);
    }
}

TEST(Input, TouchesKeysWheelAndText) {
    Input in;
    in.pushTouch(0, TouchPhase::Began, {10, 10});
    in.pushTouch(1, TouchPhase::Began, {100, 10});
    in.pushKey("Escape", true);
    in.pushWheel(-1.5f);
    in.pushText("猫");
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(in.keyDown("Escape"));
    EXPECT_FLOAT_EQ(in.wheel(), -1.5f);
    EXPECT_EQ(in.textEntered(), "猫");

    in.pushTouch(1, TouchPhase::Moved, {120, 10});
    in.beginFrame();
    // A touch that is still down but had no event this frame turns Stationary. The moved one
    // reports 120 - 100 = 20 as its delta.
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(in.touches()[1].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(in.touches()[1].deltaPosition.x, 20);
    EXPECT_FALSE(in.keyDown("Escape"));
    EXPECT_TRUE(in.key("Escape"));
    EXPECT_FLOAT_EQ(in.wheel(), 0);

    in.pushTouch(0, TouchPhase::Ended, {10, 10});
    in.pushKey("Escape", false);
    in.beginFrame();
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(in.keyUp("Escape"));
    // An ended touch stays listed for one frame so it can be seen, then goes, leaving touch 1.
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 1);
}

TEST(Input, KnownKeyNames) {
    EXPECT_TRUE(isKnownKeyName("Escape"));
    EXPECT_TRUE(isKnownKeyName("A"));
    EXPECT_FALSE(isKnownKeyName("escape"));
    EXPECT_FALSE(isKnownKeyName(""));
}

TEST(Layers, BuiltInAndGameNamesMapBothWays) {
    Layers layers;
    EXPECT_EQ(layers.nameToLayer("UI"), 5);
    EXPECT_TRUE(layers.define(7, "wallpaper"));
    // Layer 32 is refused; a mask has one bit per layer, numbered 0 to 31.
    EXPECT_FALSE(layers.define(32, "nowhere"));
    EXPECT_EQ(layers.nameToLayer("wallpaper"), 7);
    EXPECT_EQ(layers.layerToName(7), "wallpaper");
    EXPECT_EQ(layers.nameToLayer("furniture"), -1);
    // A name with no layer adds no bit to the mask: 32 + 128 = 160.
    EXPECT_EQ(layers.mask("UI", "wallpaper", "furniture"), (1u << 5) | (1u << 7));
}

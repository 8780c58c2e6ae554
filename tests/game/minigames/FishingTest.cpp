// Fishing in the garden pond, played with taps on the pier: the fish wanders, comes for a cast
// hook, nibbles and bites; a tap in the catch window catches it, any other tap pulls the hook
// out empty; the water ripples.
#include "game/minigames/fishing/Fishing.h"

#include "GardenFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/effects/WaterSurface.h"
#include "game/minigames/fishing/WaterWaveController.h"
#include "game/minigames/fishing/fish.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

using game::minigames::StateTypeFish;
using garden_test::GardenHouse;

namespace {

bool lineShown(GardenHouse& h) {
    return h.fishing().fishLine->activeSelf();
}
bool hookShown(GardenHouse& h) {
    return h.fishing().fishHook->activeSelf();
}

// Walks the garden's whole tree and counts the ripples. Those already marked for destruction are
// skipped, since they can still hang in the tree. The lambda is kept in a std::function so that it
// can call itself.
int ripples(GardenHouse& h) {
    int n = 0;
    std::function<void(engine::GameObject&)> count = [&](engine::GameObject& o) {
        if (o.name().starts_with("Ripple") && !o.isDestroying()) ++n;
        for (engine::GameObject* c : o.children())
            count(*c);
    };
    count(*h.game().scene().find("Garden"));
    return n;
}

} // namespace

TEST(Fishing, TheFishWandersInsideItsDiamondTurningAndPausing) {
    GardenHouse h;
    auto& f = h.fish();
    std::set<StateTypeFish> seen;
    engine::Vec3 start = f.transform().position();
    // Runs 40 seconds at 60 frames each, long enough for the fish to turn, swim and pause, and
    // checks the target in every frame.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        h.game().step();
        seen.insert(f.curState);
        engine::Vec3 t = f.target->transform().localPosition();
        ASSERT_LE(std::abs(t.x), game::minigames::fish::kHalfWidth + 1e-4f);
        // The diamond is half as high as it is wide: at x = 0 the target may lie kHalfWidth / 2
        // above or below the centre, at half of kHalfWidth only a quarter of it, and at the tips
        // nothing. The 1e-4 allows for float rounding.
        ASSERT_LE(std::abs(t.y - game::minigames::fish::kCentreY),
                  (game::minigames::fish::kHalfWidth - std::abs(t.x)) * 0.5f + 1e-4f);
    }
    EXPECT_TRUE(seen.count(StateTypeFish::turn) && seen.count(StateTypeFish::move) &&
                seen.count(StateTypeFish::idle));
    EXPECT_FALSE(seen.count(StateTypeFish::rush) || seen.count(StateTypeFish::test)) << "no hook, no dart";
    engine::Vec3 now = f.transform().position();
    EXPECT_GT(std::hypot(now.x - start.x, now.y - start.y), 0.5f);
}

// Follows one cast from start to catch. The first tap on the pier casts, the fish comes and
// nibbles a drawn number of times, and the second tap falls inside the catch window.
TEST(Fishing, ACastBringsTheFishToNibbleAndBiteAndATapInTheWindowCatchesIt) {
    GardenHouse h;
    auto& f = h.fish();
    h.tapPier();
    EXPECT_TRUE(h.fishing().m_hook);
    EXPECT_TRUE(lineShown(h) && hookShown(h));
    EXPECT_EQ(ripples(h), 1) << "the hook drops in with a ripple";
    EXPECT_TRUE(f.eat);
    // Read straight after the cast, before the count starts to fall, so that the countdowns can be
    // compared with it below.
    int nibbles = f.m_testNum;
    EXPECT_GE(nibbles, 1);
    EXPECT_LE(nibbles, 5);

    std::set<StateTypeFish> seen;
    // Counts how often the number of nibbles falls. With 3 nibbles it goes 3, 2, 1 and the window
    // opens at 1, so two falls are seen, one fewer than the nibbles.
    int countdowns = 0, last = f.m_testNum;
    ASSERT_TRUE(h.stepUntil(
        [&] {
            seen.insert(f.curState);
            if (f.m_testNum < last) ++countdowns, last = f.m_testNum;
            return f.catchable;
        },
        60));
    EXPECT_TRUE(seen.count(StateTypeFish::idle) && seen.count(StateTypeFish::rush) &&
                seen.count(StateTypeFish::test));
    EXPECT_EQ(countdowns, nibbles - 1) << "every nibble but the last ends by its own animation";
    EXPECT_TRUE(f.ani->isInState("test1")) << "the last one is the bite";
    EXPECT_TRUE(h.game().scene().find("Garden/Pond/HookAnchor/BiteCue")->activeSelf());

    h.tapPier();
    EXPECT_EQ(f.curState, StateTypeFish::round);
    EXPECT_FALSE(h.fishing().m_hook);
    EXPECT_TRUE(lineShown(h));
    EXPECT_FALSE(hookShown(h));
    h.game().step(2);
    EXPECT_EQ(f.skeletonAnimation->currentAnimationName(0), "round");
    // Speed, rotation and parent are checked along with the animation, so that nothing of the dart
    // or the nibbling stays on the fish after a catch.
    EXPECT_FLOAT_EQ(f.skeletonAnimation->timeScale(), 1);
    EXPECT_FLOAT_EQ(f.transform().localRotation(), 0);
    EXPECT_EQ(f.gameObject().parent()->name(), "Pool");
}

// Every catch must take the hook out of the water, since the next pass begins with a tap that has
// to cast and not pull.
TEST(Fishing, TheFishCanBeCaughtAgainAndAgain) {
    GardenHouse h;
    for (int catchNumber = 1; catchNumber <= 3; ++catchNumber) {
        ASSERT_TRUE(h.castAndWaitForBite()) << "catch " << catchNumber;
        h.tapPier();
        ASSERT_EQ(h.fish().curState, StateTypeFish::round) << "catch " << catchNumber;
        h.game().stepSeconds(1);
    }
}

TEST(Fishing, ATapBeforeTheBitePullsTheHookOutAndTheFishSwimsOff) {
    GardenHouse h;
    auto& f = h.fish();
    h.tapPier();
    h.game().stepSeconds(0.5); // still turning towards the hook
    // Where the fish was heading while the hook was in. The pull must choose another target, which
    // is compared with this one below.
    engine::Vec3 hookTarget = f.target->transform().position();
    h.tapPier();
    EXPECT_FALSE(h.fishing().m_hook);
    EXPECT_FALSE(lineShown(h) || hookShown(h));
    EXPECT_FALSE(f.eat);
    EXPECT_EQ(f.curState, StateTypeFish::turn);
    engine::Vec3 next = f.target->transform().position();
    EXPECT_NE(std::hypot(next.x - hookTarget.x, next.y - hookTarget.y), 0.0f) << "a new point to wander to";
    // Ten seconds is time enough for the fish to reach its new point and wander on; without a hook
    // it must neither dart nor nibble.
    h.game().stepSeconds(10);
    EXPECT_FALSE(f.eat);
    EXPECT_NE(f.curState, StateTypeFish::rush);
    EXPECT_NE(f.curState, StateTypeFish::test);
}

TEST(Fishing, AMissedBiteLetsTheNextCastBringFreshNibbles) {
    GardenHouse h;
    auto& f = h.fish();
    ASSERT_TRUE(h.castAndWaitForBite());
    // The count is 1 while the last bite plays and reaches 0 when that bite ends, so 0 means that
    // the chance has passed.
    ASSERT_TRUE(h.stepUntil([&] { return f.m_testNum == 0; }, 5)) << "the bite ends with no tap";
    EXPECT_FALSE(f.catchable);
    h.game().stepSeconds(1);
    EXPECT_TRUE(f.hookAni->isInState("hook")) << "the float bobs on the empty hook";
    // The hook is still in the water after a missed bite, so this tap pulls it out. Only the next
    // one, inside castAndWaitForBite, casts again.
    h.tapPier(); // too late: empty
    EXPECT_NE(f.curState, StateTypeFish::round);
    EXPECT_FALSE(hookShown(h));
    ASSERT_TRUE(h.castAndWaitForBite()) << "the nibbles are drawn again at every cast";
    h.tapPier();
    EXPECT_EQ(f.curState, StateTypeFish::round);
}

// Each pass begins with the hook out, casts, waits for one state of the fish and pulls in that
// state. A pull that left the hook or the fish in the wrong state would make the next pass fail.
TEST(Fishing, TapsDuringEveryPartOfTheCycleNeverLeaveTheGameStuck) {
    GardenHouse h;
    auto& f = h.fish();
    // Cast and pull at every stage: turning, pausing, darting, nibbling, biting, after the bite.
    for (StateTypeFish stage :
         {StateTypeFish::turn, StateTypeFish::idle, StateTypeFish::rush, StateTypeFish::test}) {
        h.tapPier();
        ASSERT_TRUE(h.stepUntil([&] { return f.curState == stage; }, 30)) << int(stage);
        h.tapPier();
        EXPECT_FALSE(h.fishing().m_hook);
        EXPECT_EQ(f.gameObject().parent()->name(), "Pool") << "a cut dart leaves the fish in its pond";
        h.game().stepSeconds(0.4);
    }
    // A pulled bite's later events neither count nor open a window for the next cast.
    ASSERT_TRUE(h.castAndWaitForBite());
    ASSERT_TRUE(h.fish().catchable);
    h.tapPier(); // caught
    h.tapPier(); // cast again at once
    EXPECT_FALSE(f.catchable);
    h.game().stepSeconds(0.3);
    EXPECT_FALSE(f.catchable) << "the old bite's events change nothing";
    // The window has to open again through the new cast's own nibbles, which may take as long as a
    // first bite; the tap below then catches as usual.
    ASSERT_TRUE(h.stepUntil([&] { return f.catchable; }, 60));
    h.tapPier();
    EXPECT_EQ(f.curState, StateTypeFish::round);
}

TEST(Fishing, TwoFingersOnThePierCastNothing) {
    GardenHouse h;
    engine::Vec3 p = h.game().scene().find("Garden/Pond/Pier")->transform().position();
    auto screen = h.game().worldToScreen({p.x, p.y});
    ASSERT_TRUE(screen);
    h.game().touch(0, engine::TouchPhase::Began, *screen);
    // Both touches begin before the frame is stepped, with 150 pixels between them, so neither is
    // ever seen as a tap by one finger.
    h.game().touch(1, engine::TouchPhase::Began, {screen->x + 150, screen->y});
    h.game().step();
    h.game().touch(0, engine::TouchPhase::Ended, *screen);
    h.game().touch(1, engine::TouchPhase::Ended, {screen->x + 150, screen->y});
    h.game().step(2);
    EXPECT_FALSE(h.fishing().m_hook);
}

TEST(Fishing, TheWaterRipplesInTheDrawnFrameAndRipplesFadeAway) {
    GardenHouse h;
    auto* water = h.game().scene().find("Garden/Pond/Water");
    auto* surface = water->getComponent<engine::WaterSurfaceRenderer>();
    auto* controller = water->getComponent<game::minigames::WaterWaveController>();
    ASSERT_TRUE(surface && controller);
    // The surface's material must carry the controller's own values, which shows that the
    // controller has found the renderer beside it.
    EXPECT_FLOAT_EQ(surface->material().GetFloat("_WaveAmount"), controller->waveAmount);
    EXPECT_FLOAT_EQ(surface->material().GetFloat("_WaveFrequency"), controller->waveFrequency);

    // Tests draw without a picture decoder: the water's picture says its own size.
    auto picture = std::make_shared<engine::Sprite>(*surface->sprite());
    picture->textureSize = {800, 440};
    surface->setSprite(picture);
    // Builds the list of things to draw and takes the left edge of each item named Water. The
    // surface is drawn as horizontal bands, one item each, so these edges trace the shape of the
    // wave.
    auto bandLefts = [&] {
        std::vector<float> lefts;
        engine::RenderList frame = engine::Graphics::of(h.game().engine())->buildFrame(h.game().engine());
        for (const engine::WorldItem* w : frame.worldItemsNamed("Water"))
            lefts.push_back(w->localRect.x);
        return lefts;
    };
    std::vector<float> before = bandLefts();
    // Bands outside the camera's view are left out of the frame; the rest are there.
    ASSERT_GE(int(before.size()), surface->bands() / 2);
    ASSERT_LE(int(before.size()), surface->bands());
    // This compares two heights at one moment; the check after the half second compares the same
    // view at two moments.
    EXPECT_NE(before.front(), before[before.size() / 2]) << "the bands sway by height";
    h.game().stepSeconds(0.5);
    EXPECT_NE(bandLefts(), before) << "and the wave travels";

    h.tapPier();
    EXPECT_EQ(ripples(h), 1);
    h.game().stepSeconds(2);
    EXPECT_EQ(ripples(h), 0) << "a ripple removes itself when its animation says so";
}

// Uses a bare game and not the garden, so that the controller's object has no renderer. It must
// log the error and get through its frames without one.
TEST(Fishing, AWaterControllerWithoutASurfaceSaysSoAndKeepsStill) {
    engine::TestGame game;
    game.load([](engine::Scene& s) {
        s.createGameObject("Puddle")->addComponent<game::minigames::WaterWaveController>();
    });
    game.step(2);
    EXPECT_TRUE(game.logged(engine::LogLevel::Error, "No Renderer component found!"));
}

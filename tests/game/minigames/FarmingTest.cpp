// Farming in the garden, played with taps: farm mode on and off, dig, plant with the seed in
// hand, fill, dig again; the tree's branches, picked up into the inventory and kept.
#include "GardenFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cats/MouseController.h"
#include "game/core/DataPersistenceManager.h"
#include "game/manager/GameManager.h"
#include "game/minigames/farming/Chop.h"
#include "game/minigames/farming/FarmMode.h"
#include "game/minigames/farming/FarmPoint.h"
#include "game/minigames/farming/farmLand.h"

#include <gtest/gtest.h>
#include <vector>

using garden_test::GardenHouse;
namespace mg = game::minigames;

namespace {

const char* kFarmButton = "Canvas/mainUI/FarmButton";
const char* kClose = "Canvas/mainUI/FarmBar/CloseButton";
const char* kCarrot = "Canvas/mainUI/FarmBar/SeedBag/Seed_carrot";

// A path that finds nothing counts as hidden, the same as an inactive object or one under an
// inactive parent. A false result therefore does not prove that the object exists; most paths used
// here are also checked as shown somewhere.
bool shown(GardenHouse& h, const std::string& path) {
    engine::GameObject* o = h.game().scene().find(path);
    return o && o->activeInHierarchy();
}

// A garden house that is already in farm mode with the camera at rest. The wait matters because
// taps are aimed at world points through the screen. Tests of the switch itself start from a plain
// GardenHouse instead.
struct Farm : GardenHouse {
    Farm() {
        click(kFarmButton);
        game().stepSeconds(1.2); // the camera glides to the farm
    }
    mg::FarmPoint& p1() { return plot(1); }
    // Digging and filling each have one flag on the land, shared by all plots. These two tell that
    // no dig, or no fill, is playing anywhere, not that a certain plot is finished.
    bool digDone() { return !land().wadiAniPlaying; }
    bool fillDone() { return !land().tianpingPlaying; }
    // The soil's opacity tells how far a plot has got: 0 while it is untouched, filled in or still
    // being dug, and 1 once the dig has ended.
    float soilAlpha(int i) { return plot(i).soil->getComponent<engine::SpriteRenderer>()->color().a; }
    // Selects the plot first, since the dig button shows only for a selected plot, then waits up
    // to 3 seconds for the animation. The plot must be untouched and no seed may be in hand. A
    // failed ASSERT leaves this helper only; the calling test goes on.
    void dig(int i) {
        tapPlot(i);
        tapButton("DigButton");
        ASSERT_TRUE(stepUntil([this] { return digDone(); }, 3));
    }
    // The counterpart of dig for a plot that is already dug: the same tap on the plot brings up
    // the fill button instead.
    void fill(int i) {
        tapPlot(i);
        tapButton("FillButton");
        ASSERT_TRUE(stepUntil([this] { return fillDone(); }, 3));
    }
};

} // namespace

TEST(Farming, TheFarmButtonSwitchesFarmModeOnAndReturnSwitchesItOff) {
    GardenHouse h;
    EXPECT_FALSE(shown(h, "Canvas/mainUI/FarmBar"));
    h.click(kFarmButton);
    h.game().step(2);
    EXPECT_EQ(h.gm().state, "farm");
    EXPECT_TRUE(shown(h, "Canvas/mainUI/FarmBar"));
    EXPECT_FALSE(shown(h, "Canvas/mainUI/Buttons")) << "the house's buttons give way";
    // Two frames after the switch the plot's animator may be in either state, so both are
    // accepted.
    EXPECT_TRUE(h.plot(3).ani->isInState("ease") || h.plot(3).ani->isInState("ready"));
    h.gm().farmfarm(); // already on: nothing
    EXPECT_EQ(h.gm().state, "farm");
    h.game().stepSeconds(1);
    h.click(kClose);
    h.game().step(2);
    EXPECT_EQ(h.gm().state, "normal");
    EXPECT_TRUE(shown(h, "Canvas/mainUI/Buttons"));
    EXPECT_FALSE(shown(h, "Canvas/mainUI/FarmBar"));
    h.gm().farmClose(); // already off: nothing
    EXPECT_EQ(h.gm().state, "normal");
    h.gm().state = "furniture";
    h.gm().farmfarm(); // decorating: the farm waits
    EXPECT_EQ(h.gm().state, "furniture");
}

// Takes one plot through its whole cycle. Each step starts from the state the step before left, so
// the order cannot be changed.
TEST(Farming, DigPlantFillAndDigTheSamePlotAgain) {
    Farm h;
    auto& plot = h.p1();
    h.tapPlot(1);
    EXPECT_TRUE(shown(h, "Garden/Farm/Marker"));
    EXPECT_TRUE(shown(h, "Garden/Farm/DigButton"));
    h.tapButton("DigButton");
    EXPECT_TRUE(shown(h, "Garden/Farm/DigFigure"));
    EXPECT_FALSE(shown(h, "Garden/Farm/DigButton"));
    // The colliders swap as soon as the dig starts, while the soil's opacity changes only when it
    // ends. From here on it is the soil that takes the taps on this plot.
    EXPECT_FALSE(plot.ownCollider()->enabled());
    EXPECT_TRUE(plot.soilCollider->enabled());
    EXPECT_FLOAT_EQ(h.soilAlpha(1), 0) << "the soil comes up when the dig ends";
    ASSERT_TRUE(h.stepUntil([&] { return h.digDone(); }, 3));
    EXPECT_FALSE(shown(h, "Garden/Farm/DigFigure"));
    EXPECT_FLOAT_EQ(h.soilAlpha(1), 1);

    h.click(kCarrot);
    EXPECT_TRUE(h.land().holdingSeed());
    h.tapPlot(1);
    EXPECT_TRUE(plot.planted());
    // The crop is looked up from the seed the pointer holds, so the check follows the seed's data
    // and names no picture itself.
    EXPECT_EQ(plot.plant->sprite()->name, h.land().cropFor(h.land().pointer->plant)->name);
    EXPECT_TRUE(h.land().holdingSeed()) << "the seed stays in hand";
    h.click(kCarrot); // the same seed again puts it away
    EXPECT_FALSE(h.land().holdingSeed());

    h.fill(1);
    EXPECT_FALSE(plot.planted());
    EXPECT_FALSE(plot.soil->activeSelf());
    EXPECT_FLOAT_EQ(h.soilAlpha(1), 0);
    EXPECT_TRUE(plot.ownCollider()->enabled()) << "filled in, the plot is untouched again";
    // Digging again proves that the fill put back all that a dig needs, not just the look of the
    // plot.
    h.dig(1);
    EXPECT_TRUE(plot.soil->activeSelf());
    EXPECT_FLOAT_EQ(h.soilAlpha(1), 1);
}

// Plot 2 is dug and plot 4 is not, so the same seed in hand meets both cases. Misses come first,
// because the seed has to survive them to be planted at the end.
TEST(Farming, ASeedInHandPlantsOnlyOnDugSoil) {
    Farm h;
    h.dig(2);
    h.click(kCarrot);
    h.tapPlot(4); // untouched: nothing, and no dig button while a seed is held
    EXPECT_FALSE(h.plot(4).planted());
    EXPECT_FALSE(shown(h, "Garden/Farm/DigButton"));
    h.tapAt({0.5f, -12.5f}); // the lawn, off every plot: nothing, the seed is kept
    EXPECT_TRUE(h.land().holdingSeed());
    h.tapPlot(2);
    EXPECT_TRUE(h.plot(2).planted());
    // The button is held for one frame and released for the next, so the game sees a full press
    // and not two changes within one frame.
    h.game().engine().input().pushSecondaryButton(true); // a right click drops the seed
    h.game().step();
    h.game().engine().input().pushSecondaryButton(false);
    h.game().step();
    EXPECT_FALSE(h.land().holdingSeed());
    EXPECT_FALSE(h.land().pointer->enabled()) << "no seed follows the pointer any more";
}

// Plot 1 is being dug while plot 3 is tried. The refused tap must leave plot 3 as it was, with its
// soil inactive and its own collider on.
TEST(Farming, TapsDuringADigOrAFillAreRefusedUntilItsOwnAnimationEnds) {
    Farm h;
    h.tapPlot(1);
    h.tapButton("DigButton");
    h.tapPlot(3);
    h.tapButton("DigButton"); // a dig is playing: refused
    EXPECT_FALSE(h.plot(3).soil->activeSelf());
    EXPECT_TRUE(h.plot(3).ownCollider()->enabled());
    h.tapPlot(1); // its soil is busy: no fill button either
    EXPECT_FALSE(shown(h, "Garden/Farm/FillButton"));
    ASSERT_TRUE(h.stepUntil([&] { return h.digDone(); }, 3));
    // The same plot that was refused now digs normally, so a refusal leaves nothing behind that
    // blocks it later.
    h.dig(3);
    EXPECT_TRUE(h.plot(3).soil->activeSelf());
    // A fill and a dig play side by side, each finishing its own plot.
    h.tapPlot(1);
    h.tapButton("FillButton");
    h.tapPlot(5);
    h.tapButton("DigButton");
    // Waits for both flags, as either animation may end first. Afterwards plot 1 must be filled
    // (opacity 0) and plot 5 dug (opacity 1), which would come out otherwise if one animation
    // finished the other's plot.
    ASSERT_TRUE(h.stepUntil([&] { return h.digDone() && h.fillDone(); }, 3));
    EXPECT_FLOAT_EQ(h.soilAlpha(1), 0);
    EXPECT_FLOAT_EQ(h.soilAlpha(5), 1);
    EXPECT_TRUE(h.plot(1).ownCollider()->enabled());
}

// Farm mode is closed while a dig still plays. The dig has to finish on its own, and the plot must
// then be usable when the farm is opened again.
TEST(Farming, LeavingFarmModeMidDigLeavesNothingHalfDone) {
    Farm h;
    h.click(kCarrot);
    h.click(kCarrot); // pick one up and put it away, then pick it again
    h.click(kCarrot);
    // The three clicks go held, empty, held, and this call empties the hand again. It must be
    // empty here, because no dig button shows while a seed is held.
    h.land().dropSeed();
    h.tapPlot(2);
    h.tapButton("DigButton");
    h.click("Canvas/mainUI/FarmBar/CloseButton");
    h.game().step(2);
    EXPECT_EQ(h.gm().state, "normal");
    EXPECT_FALSE(shown(h, "Garden/Farm/Marker") || shown(h, "Garden/Farm/DigButton") ||
                 shown(h, "Garden/Farm/FillButton"));
    ASSERT_TRUE(h.stepUntil([&] { return h.digDone(); }, 3)) << "the dig ends by its own event";
    EXPECT_FALSE(shown(h, "Garden/Farm/DigFigure"));
    EXPECT_FLOAT_EQ(h.soilAlpha(2), 1);
    h.tapPlot(4); // farm mode is off: plots take no taps
    EXPECT_FALSE(shown(h, "Garden/Farm/DigButton"));
    h.click(kFarmButton);
    h.game().stepSeconds(1.2);
    // Filling works only on a dug plot, so this shows that the dig finished fully although farm
    // mode was off by then.
    h.fill(2);
    EXPECT_TRUE(h.plot(2).ownCollider()->enabled());
}

TEST(Farming, TwoFingersOnAPlotSelectNothing) {
    Farm h;
    engine::Vec3 p = h.plot(1).transform().position();
    auto screen = h.game().worldToScreen({p.x, p.y});
    // Stops the test if the plot is off screen, since the point is dereferenced below.
    ASSERT_TRUE(screen);
    h.game().touch(0, engine::TouchPhase::Began, *screen);
    // The second finger lands 200 pixels to the side before the next frame is stepped, so the game
    // sees both fingers at once and never a single tap.
    h.game().touch(1, engine::TouchPhase::Began, {screen->x + 200, screen->y});
    h.game().step();
    h.game().touch(0, engine::TouchPhase::Ended, *screen);
    h.game().touch(1, engine::TouchPhase::Ended, {screen->x + 200, screen->y});
    h.game().step(2);
    EXPECT_FALSE(shown(h, "Garden/Farm/DigButton"));
}

TEST(Farming, TheSecondaryButtonClosesTheSeedBagOnce) {
    Farm h;
    engine::Animator* bag = h.land().seedBag.get();
    ASSERT_TRUE(bag);
    h.game().stepSeconds(0.5);
    EXPECT_TRUE(bag->isInState("out"));
    // Leaves the button released, one frame after the press, so that the next call counts as a new
    // click.
    auto rightClick = [&] {
        h.game().engine().input().pushSecondaryButton(true);
        h.game().step();
        h.game().engine().input().pushSecondaryButton(false);
        h.game().step();
    };
    rightClick();
    h.game().stepSeconds(0.5);
    EXPECT_TRUE(bag->isInState("in"));
    rightClick();
    // A parameter left set here would send the bag back in as soon as it opens. Opening it again
    // below checks the same thing from the outside.
    EXPECT_FALSE(bag->GetBool("in")) << "already in: no trigger is left waiting";
    h.click("Canvas/mainUI/FarmBar/BagButton");
    h.game().stepSeconds(0.5);
    EXPECT_TRUE(bag->isInState("out"));
}

TEST(Farming, TheTreeDropsBranchesOnTaps2_5_10And19ThenEvery11To20) {
    Farm h;
    std::vector<int> drops;
    // A drop shows as one more child of the tree right after the tap. The expected taps 2, 5, 10
    // and 19 lie 2, 3, 5 and 9 taps apart.
    for (int tap = 1; tap <= 19; ++tap) {
        int before = int(h.game().scene().find("Garden/Tree")->childCount());
        h.tapTree();
        if (int(h.game().scene().find("Garden/Tree")->childCount()) > before) drops.push_back(tap);
        h.game().stepSeconds(0.1);
    }
    EXPECT_EQ(drops, (std::vector<int>{2, 5, 10, 19}));
    int since = 0;
    // Calls the chop directly, without pointer or frames, so 400 strokes cost no time. The count
    // starts at 0 because tap 19 above dropped a branch, and it restarts at each drop. With gaps
    // of at most 20 there are at least 20 drops to check.
    for (int tap = 0; tap < 400; ++tap) {
        ++since;
        if (h.tree().chopping()) {
            EXPECT_GE(since, 11);
            EXPECT_LE(since, 20);
            since = 0;
        }
    }
}

// The folder is made outside the block and outlives both houses. The first house is destroyed at
// the end of the block, before the second one opens the same saves.
TEST(Farming, ABranchIsPickedUpIntoTheInventoryAndKeptByDecoratingAndTheSave) {
    engine::TemporaryFolder folder;
    std::string error;
    ASSERT_TRUE(folder.create("garden-branch", &error)) << error;
    {
        GardenHouse h(folder.path());
        h.click(kFarmButton);
        h.game().stepSeconds(1.2);
        h.tapTree();
        // Two taps are needed, because the first branch falls on the second tap.
        h.tapTree();
        h.game().stepSeconds(1); // the branch falls to the ground
        engine::GameObject* tree = h.game().scene().find("Garden/Tree");
        engine::GameObject* dropped = nullptr;
        for (engine::GameObject* c : tree->children())
            if (c->name().starts_with("Branch")) dropped = c;
        ASSERT_TRUE(dropped);
        engine::Vec3 at = dropped->transform().position();
        h.tapAt({at.x, at.y + 0.25f});
        h.game().step();
        EXPECT_EQ(h.branches(), 1);
        h.game().step();
        for (engine::GameObject* c : tree->children())
            EXPECT_FALSE(c->name().starts_with("Branch")) << "the branch is gone";
        h.click(kClose);
        h.game().step(2);
        // Decorating is entered and left by direct calls. Leaving it writes the save that the
        // second house reads.
        h.gm().houseDIYAppear();
        h.game().stepSeconds(1);
        h.gm().houseDIYDisappear(); // saves
        h.game().stepSeconds(1);
        EXPECT_EQ(h.branches(), 1) << "decorating keeps it";
    }
    GardenHouse again(folder.path());
    EXPECT_EQ(again.branches(), 1) << "the save keeps it";
}

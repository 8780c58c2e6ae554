// The pure rules of the cats: their storeys, their poses, where they stand, their probes and
// the attitude steps.
#include "game/cats/CatLevelInfo.h"
#include "game/cats/CatPlacement.h"
#include "game/cats/CatStoreys.h"
#include "game/cats/StateType.h"
#include "game/house/placement/IsoGeometry.h"

#include <gtest/gtest.h>

using namespace game;

// Positions count from 0 and are divided by 3 without remainder: position 5 gives storey 1,
// position 28 gives storey 9.
TEST(CatStoreys, ThreeCatsLiveOnEachStorey) {
    struct Case {
        int position, storey;
    } cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 2}, {8, 2}, {9, 3}, {28, 9}};
    for (auto& c : cases)
        EXPECT_EQ(catstoreys::storeyOfCat(c.position), c.storey) << c.position;
    // `storeysFor` takes a number of cats, not a position, and rounds up: 3 cats fit on one
    // storey, the fourth opens a second, and 29 need 10.
    EXPECT_EQ(catstoreys::storeysFor(1), 1);
    EXPECT_EQ(catstoreys::storeysFor(3), 1);
    EXPECT_EQ(catstoreys::storeysFor(4), 2);
    EXPECT_EQ(catstoreys::storeysFor(7), 3);
    EXPECT_EQ(catstoreys::storeysFor(29), 10);
}

// A roll is not the numeric value of its state: roll 5 gives `Clean`, whose value is 9. Casting a
// roll to `StateType` would therefore pick a wrong pose.
TEST(CatPoses, EachRollHasItsPoseAndEveryPoseLoopsItsOwnAnimation) {
    struct Case {
        int roll;
        StateType state;
        const char* animation;
    } cases[] = {
        {0, StateType::Idle, "idle"},     {1, StateType::Sleep, "sleep"}, {2, StateType::Happy, "happy"},
        {3, StateType::Bally, "翻肚皮"},  {4, StateType::Angry, "angry"}, {5, StateType::Clean, "clean"},
        {6, StateType::Jump, "原地jump"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(poseFromRoll(c.roll), c.state) << c.roll;
        EXPECT_EQ(poseAnimation(c.state), c.animation);
    }
    // Runs over the whole range of rolls, so a pose added to the draw is also held to the rule
    // that eating, pooping and talking do not come up by chance.
    for (int roll = 0; roll < kPoseRolls; ++roll) {
        StateType s = poseFromRoll(roll);
        EXPECT_NE(s, StateType::Eat);
        EXPECT_NE(s, StateType::Poop);
        EXPECT_NE(s, StateType::Talk);
    }
    // A state without a looping pose yields an empty animation name, which callers can test for.
    EXPECT_EQ(poseAnimation(StateType::Eat), "");
    EXPECT_EQ(int(StateType::Clean), 9);
}

// Cell 63 of a grid: 0.4 to the left; cell 15: 0.23 below; cell 62 of grid 1 (a = 126): 0.23
// above; cell 62 of grid 0: 0.4 to the right.
TEST(CatPlacement, ACatStandsBesideTheCellItDrew) {
    // `a` numbers the cells of all grids in a row, 64 to a grid: 191 is 2 * 64 + 63, cell 63 of
    // grid 2. The same cell can give different sides: cell 57 is to the right in grid 0 (a = 57)
    // but above in grids 1 and 2 (a = 121 and 185). The depth of -5 is the same throughout.
    struct Case {
        int a;
        engine::Vec3 offset;
    } cases[] = {
        {63, {-0.4f, 0, -5}}, {127, {-0.4f, 0, -5}}, {191, {-0.4f, 0, -5}}, {15, {0, -0.23f, -5}},
        {7, {0, -0.23f, -5}}, {126, {0, 0.23f, -5}}, {121, {0, 0.23f, -5}}, {185, {0, 0.23f, -5}},
        {62, {0.4f, 0, -5}},  {57, {0.4f, 0, -5}},   {120, {0.4f, 0, -5}},  {184, {0.4f, 0, -5}},
        {0, {0.4f, 0, -5}},   {100, {0.4f, 0, -5}},
    };
    for (auto& c : cases) {
        engine::Vec3 o = catplacement::standingOffset(c.a);
        EXPECT_FLOAT_EQ(o.x, c.offset.x) << "a = " << c.a;
        EXPECT_FLOAT_EQ(o.y, c.offset.y) << "a = " << c.a;
        EXPECT_FLOAT_EQ(o.z, c.offset.z) << "a = " << c.a;
    }
    // The split behind the offsets: 126 / 64 is 1 with 62 left over.
    EXPECT_EQ(catplacement::cellOf(126).grid, 1);
    EXPECT_EQ(catplacement::cellOf(126).cell, 62);
    EXPECT_EQ(catplacement::cellOf(191).grid, 2);
}

// x grows with p + q and y with p - q, each shifted by half the footprint. With sx = 1.125 and sy
// = 0.61875, probe (1, 0) lies at x = (1 - 0.5) * 1.125 = 0.5625 and y = (1 + 0.5) * 0.61875 =
// 0.928125. Integer division of the halves would drop the 0.5 and shift all four probes.
TEST(CatPlacement, ProbesFollowTheFootprintFormulaWithHalves) {
    catplacement::ProbeSettings s;
    s.widthNum = 2, s.heightNum = 1, s.gridNum = 8, s.width = 9, s.height = 4.5f, s.eyeScale = 2;
    // (W + H - 2) / 2 = 0.5 and (H - W) / 2 = -0.5: odd sums give halves.
    float sx = 9 * 0.5f * 2 / 8, sy = 4.5f * 0.55f * 2 / 8;
    struct Case {
        int p, q;
        float x, y;
    } cases[] = {{0, 0, -0.5f * sx, 0.5f * sy},
                 {0, 1, 0.5f * sx, -0.5f * sy},
                 {1, 0, 0.5f * sx, 1.5f * sy},
                 {1, 1, 1.5f * sx, 0.5f * sy}};
    for (auto& c : cases) {
        engine::Vec3 v = catplacement::probePosition(c.p, c.q, s);
        EXPECT_FLOAT_EQ(v.x, c.x) << c.p << c.q;
        EXPECT_FLOAT_EQ(v.y, c.y) << c.p << c.q;
        EXPECT_EQ(v.z, 0);
    }
}

// Ties the probes to the grid constants, so a change to the step in `iso` has to reach the probe
// settings too.
TEST(CatPlacement, IsoSettingsPutTheProbesOneGridStepApart) {
    auto s = catplacement::isoProbeSettings();
    // The two probes differ by one in p alone, so the centring shift cancels out and the
    // difference is one bare step.
    engine::Vec3 a = catplacement::probePosition(0, 0, s), b = catplacement::probePosition(1, 0, s);
    EXPECT_NEAR(b.x - a.x, iso::kStepX, 1e-5f);
    EXPECT_NEAR(b.y - a.y, iso::kStepY, 1e-5f);
    // A 2 x 2 footprint is centred on the cat.
    engine::Vec3 c = catplacement::probePosition(1, 1, s);
    // Opposite corners that add up to zero have their midpoint at the origin, which is the cat's
    // own position.
    EXPECT_NEAR(a.x + c.x, 0, 1e-5f);
    EXPECT_NEAR(a.y + c.y, 0, 1e-5f);
}

// A step begins where the one before it ends: level 2 runs from 100 to 200. Levels below 1 are
// read as 1 and levels above 3 as 3, so an odd saved level still gives a usable range.
TEST(CatLevels, StepsEndAtTheirExpAndOddLevelsAreClamped) {
    EXPECT_EQ(kAttitudeLevels[0], CatLevelInfo(1, 100));
    EXPECT_EQ(kAttitudeLevels[2], CatLevelInfo(3, 300));
    struct Case {
        int32_t level, clamped, minimum, maximum;
    } cases[] = {{1, 1, 0, 100}, {2, 2, 100, 200}, {3, 3, 200, 300},
                 {0, 1, 0, 100}, {-5, 1, 0, 100},  {9, 3, 200, 300}};
    for (auto& c : cases) {
        auto r = attitudeStep(c.level);
        EXPECT_EQ(r.level, c.clamped) << c.level;
        EXPECT_EQ(r.minimum, c.minimum) << c.level;
        EXPECT_EQ(r.maximum, c.maximum) << c.level;
    }
    // The upper limit belongs to the next level: 99 is still level 1, 100 is already level 2. Past
    // the last limit the level stays at 3.
    EXPECT_EQ(attitudeLevelFor(0), 1);
    EXPECT_EQ(attitudeLevelFor(99), 1);
    EXPECT_EQ(attitudeLevelFor(100), 2);
    EXPECT_EQ(attitudeLevelFor(299), 3);
    EXPECT_EQ(attitudeLevelFor(5000), 3);
}

// The names of new cats and their weighted draw.
#include "game/cats/CatNames.h"

#include "engine/core/Random.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace game;

namespace {

// Fresh copies of the two parallel lists: `rates[i]` is the weight of `names[i]`. A draw or
// removal shortens both, so a test that needs a full table makes its own.
struct Table {
    std::vector<std::string> names = catnames::initialNames();
    std::vector<int32_t> rates = catnames::initialRates();
};

} // namespace

// The total is pinned twice, once summed from the lists and once as the constant, so a changed
// weight has to be carried into both. The set check rules out duplicates, which would let one name
// be drawn twice.
TEST(CatNames, TheTableHoldsTwentyEightNamesWeighing1515WithoutTheFirstCat) {
    Table t;
    ASSERT_EQ(t.names.size(), 28u);
    ASSERT_EQ(t.rates.size(), 28u);
    EXPECT_EQ(catnames::totalWeight(t.names, t.rates), 1515);
    EXPECT_EQ(catnames::kInitialTotal, 1515);
    EXPECT_EQ(std::set<std::string>(t.names.begin(), t.names.end()).size(), 28u);
    EXPECT_EQ(std::count(t.names.begin(), t.names.end(), std::string(catnames::kFirstCat)), 0);
    EXPECT_EQ(t.names.front(), "棉裤");
    EXPECT_EQ(t.names.back(), "禾禾");
}

// The rolls sit on both sides of a boundary. "棉裤" weighs 5 and owns rolls 0 to 4; "薄荷巧巧" owns 5 to
// 9; "乌鸦" starts at 10 and ends at 34, so it weighs 25.
TEST(CatNames, ARollPicksTheFirstEntryWhoseRunningSumPassesIt) {
    Table t;
    struct Case {
        int64_t roll;
        const char* name;
    } cases[] = {
        {0, "棉裤"},  {4, "棉裤"},  {5, "薄荷巧巧"}, {9, "薄荷巧巧"}, {10, "乌鸦"},
        {34, "乌鸦"}, {35, "紫薯"}, {184, "咖啡豆"}, {185, "大毛"},   {1514, "禾禾"},
    };
    for (auto& c : cases) {
        int index = catnames::pickIndex(t.names, t.rates, c.roll);
        ASSERT_GE(index, 0) << c.roll;
        EXPECT_EQ(t.names[size_t(index)], c.name) << "roll " << c.roll;
    }
    // The last running sum is 1515 and a roll must be below it, so valid rolls end at 1514 and the
    // total itself gives -1.
    EXPECT_EQ(catnames::pickIndex(t.names, t.rates, 1515), -1);
}

// Each name's chance of coming first is its weight over 1515: "棉裤" 5 / 1515, "大毛" 70 / 1515.
TEST(CatNames, FirstDrawsFollowTheWeights) {
    // The fixed seed makes this statistical test give the same counts on each run.
    engine::Random random(20240501);
    // 60600 is 40 times 1515, so the expected counts are whole numbers: 40 per unit of weight, 200
    // for "棉裤" and 2800 for "大毛".
    constexpr int kTrials = 60600;
    std::map<std::string, int> counts;
    for (int i = 0; i < kTrials; ++i) {
        // The table is rebuilt for each trial because a draw takes its name out; with a shared
        // table the later trials would no longer be first draws.
        Table t;
        auto name = catnames::drawName(t.names, t.rates, random);
        ASSERT_TRUE(name);
        ++counts[*name];
    }
    double chiSquare = 0;
    for (auto& e : catnames::kDrawable) {
        double expected = double(kTrials) * e.weight / 1515.0;
        // A name that never came up is inserted here with a count of 0, so it still adds its full
        // expected count to the sum.
        double observed = counts[std::string(e.name)];
        chiSquare += (observed - expected) * (observed - expected) / expected;
        // Five standard deviations: a fault in the walk moves whole weights, far beyond that.
        double sigma = std::sqrt(expected * (1 - double(e.weight) / 1515.0));
        // For weight 5 the expected count is 200 and sigma is about 14.1, so a count within
        // roughly 70 of 200 passes.
        EXPECT_NEAR(observed, expected, 5 * sigma) << e.name;
    }
    // 27 degrees of freedom: 55.5 is the 0.1 % point of the distribution.
    EXPECT_LT(chiSquare, 55.5);
}

TEST(CatNames, TheSameSeedDrawsTheSameRosterAndAnotherSeedAnother) {
    // Draws until the table is empty and returns the names in draw order. Generator and table are
    // both local, so the seed is the one thing that differs between calls.
    auto roster = [](uint32_t seed) {
        engine::Random random(seed);
        Table t;
        std::vector<std::string> out;
        // The loop ends because each draw shortens the table and an empty table returns no value.
        while (auto name = catnames::drawName(t.names, t.rates, random))
            out.push_back(*name);
        return out;
    };
    auto a = roster(7), b = roster(7), c = roster(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    ASSERT_EQ(a.size(), 28u);
    EXPECT_EQ(std::set<std::string>(a.begin(), a.end()).size(), 28u) << "no name is drawn twice";
}

TEST(CatNames, ADrawnNameLeavesBothListsAndAnEmptyTableDrawsNothing) {
    engine::Random random(3);
    Table t;
    auto name = catnames::drawName(t.names, t.rates, random);
    ASSERT_TRUE(name);
    EXPECT_EQ(t.names.size(), 27u);
    EXPECT_EQ(t.rates.size(), 27u);
    EXPECT_EQ(std::count(t.names.begin(), t.names.end(), *name), 0);
    int32_t weight = 0;
    // The drawn entry has already left the table, so its weight is looked up in the constant list.
    // The remaining total must fall by exactly that: drawing "大毛" with 70 leaves 1445.
    for (auto& e : catnames::kDrawable)
        if (e.name == *name) weight = e.weight;
    EXPECT_EQ(catnames::totalWeight(t.names, t.rates), 1515 - weight);

    std::vector<std::string> none;
    std::vector<int32_t> noRates;
    EXPECT_FALSE(catnames::drawName(none, noRates, random));
}

// "比比" weighs 70, so the total goes from 1515 to 1445. Removing a name that is absent returns
// false, whether it was taken out before or, like the first cat, was never in the lists.
TEST(CatNames, RemovingASavedCatsNameTakesItsWeightToo) {
    Table t;
    EXPECT_TRUE(catnames::removeName(t.names, t.rates, "比比"));
    EXPECT_EQ(t.names.size(), 27u);
    EXPECT_EQ(catnames::totalWeight(t.names, t.rates), 1445);
    EXPECT_FALSE(catnames::removeName(t.names, t.rates, "比比"));
    EXPECT_FALSE(catnames::removeName(t.names, t.rates, catnames::kFirstCat));
}

// A scene may set odd lists: weights of 0 or below, a weight list shorter than the names.
TEST(CatNames, OddListsStillDrawAndNeverSticks) {
    engine::Random random(11);
    std::vector<std::string> names{"甲", "乙", "丙"};
    std::vector<int32_t> zero{0, 0, 0};
    std::set<std::string> drawn;
    // All weights are 0, so no running sum could pass a roll. The loop still ends after three
    // draws because each one removes a name.
    while (auto n = catnames::drawName(names, zero, random))
        drawn.insert(*n);
    EXPECT_EQ(drawn.size(), 3u) << "names with no weight left are drawn evenly";

    std::vector<std::string> more{"甲", "乙", "丙"};
    // "甲" has -4, "乙" has 3 and "丙" has no weight at all. The negative and the missing weight both
    // count as 0, so the total is 3 and not -1.
    std::vector<int32_t> shorter{-4, 3};
    EXPECT_EQ(catnames::totalWeight(more, shorter), 3);
    auto n = catnames::drawName(more, shorter, random);
    ASSERT_TRUE(n);
    EXPECT_EQ(*n, "乙") << "only the entry with a weight can be drawn";
}

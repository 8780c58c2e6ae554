// The pure rules of scooping: the weighted draw, the scoop button's label, and what a loaded
// save's litter values become.
#include "game/litter/LitterRules.h"

#include "engine/base/Log.h"
#include "game/litter/LitterKinds.h"

#include <gtest/gtest.h>

using namespace game::litter;

namespace {
// A log that keeps what it was told.
struct HeardLog {
    engine::Log log;
    std::vector<std::string> lines;
    HeardLog() {
        log.addListener([this](const engine::LogLine& l) { lines.push_back(l.message); });
    }
};
} // namespace

TEST(LitterRules, TheDrawWalksTheRunningSums) {
    struct Case {
        std::vector<int32_t> weights;
        int64_t r;
        int32_t kind;
    };
    for (const Case& c : {Case{{3, 0, 5}, 0, 0}, Case{{3, 0, 5}, 2, 0}, Case{{3, 0, 5}, 3, 2},
                          Case{{3, 0, 5}, 7, 2}, Case{{}, 0, -1}, Case{{0, 0}, 0, -1}, Case{{-4, 2}, 1, 1}}) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(drawKind(c.weights, c.r), c.kind);
    }
    EXPECT_EQ(totalWeight({3, -2, 5}), 8);
}

TEST(LitterRules, EveryKindCanBeDrawnAndTheFamiliesGetRarer) {
    constexpr auto rates = litterRates();
    std::vector<int32_t> weights(rates.begin(), rates.end());
    EXPECT_EQ(weights.size(), kLitterPictures.size());
    std::vector<int> hits(weights.size());
    for (int64_t r = 0; r < totalWeight(weights); ++r)
        ++hits[size_t(drawKind(weights, r))];
    for (size_t k = 0; k < hits.size(); ++k)
        EXPECT_EQ(hits[k], weights[k]) << kLitterPictures[k];
    EXPECT_GT(weights[0], weights[6]); // 嘿咻三连团1 over 便淇淋雪顶1
    EXPECT_EQ(weights[29], 1);         // 便影重重6, the rarest
}

TEST(LitterRules, TheScoopLabelCountsDownInChinese) {
    struct Case {
        double remaining;
        const char* label;
    };
    for (const Case& c : {Case{3600, "1小时0分"}, Case{3599, "59分"}, Case{60.5, "1分"}, Case{59.9, "59秒"},
                          Case{0, "可以铲屎啦"}, Case{-30, "可以铲屎啦"}, Case{5400, "1小时30分"}}) {
        SCOPED_TRACE(c.remaining);
        EXPECT_EQ(scoopLabel(c.remaining), c.label);
    }
}

TEST(LitterRules, ASavesLitterValuesAreCheckedAndNothingUsableIsLost) {
    HeardLog h;
    EXPECT_EQ(checkedPendingKind(-1, 30, "shitQuality0", &h.log), -1);
    EXPECT_EQ(checkedPendingKind(29, 30, "shitQuality0", &h.log), 29);
    EXPECT_TRUE(h.lines.empty());
    EXPECT_EQ(checkedPendingKind(30, 30, "shitQuality1", &h.log), -1);
    EXPECT_EQ(checkedPendingKind(-7, 30, "shitQuality2", &h.log), -1);
    ASSERT_EQ(h.lines.size(), 2u);
    EXPECT_NE(h.lines[0].find("shitQuality1 30"), std::string::npos) << h.lines[0];

    HeardLog b;
    // Repeats go; an index beyond the list is kept for a game with more kinds, and reported.
    EXPECT_EQ(cleanedPicBooks({3, 3, 0, 44, 0, -1}, 30, &b.log), (std::vector<int32_t>{3, 0, 44, -1}));
    EXPECT_EQ(b.lines.size(), 3u);
}

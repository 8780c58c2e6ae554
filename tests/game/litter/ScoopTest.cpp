// A whole scoop in the real house scene, as a player plays it: the button lights after an hour,
// the tray opens with three clumps drawn by weight, the shovel knocks the sand off (the grains
// fall as bodies into the tray), the results show once, pay once, unlock and give carpets, and the
// house comes back.
#include "ScoopFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/litter/CatShit.h"
#include "game/litter/ChanshiTimer.h"
#include "game/litter/CleanShit.h"
#include "game/litter/ShitManager.h"
#include "game/manager/GameManager.h"

#include <gtest/gtest.h>
#include <set>

using game::testing::ScoopHouse;

namespace {

// An unset reference counts as hidden, and so does an object whose parent is switched off.
bool active(const engine::Ref<engine::GameObject>& o) {
    return o && o->activeInHierarchy();
}

} // namespace

TEST(Scoop, AWholeScoopFromTheLitButtonToTheHouse) {
    ScoopHouse h;
    game::ChanshiTimer& timer = h.timer();
    EXPECT_FALSE(h.parts.litter.scoopButton->interactable());
    // The fixture has already stepped twice, so slightly less than 3600 seconds remain and the
    // label rounds down to 59 minutes.
    EXPECT_EQ(timer.timeText->text(), "59分");
    // Coins and camera are noted before the scoop, so the later checks compare against this house
    // and not fixed values.
    int32_t coins = h.record().money->fishCoin;
    engine::Vec3 houseCamera = h.parts.house.camera->transform().position();

    h.waitAnHour();
    EXPECT_TRUE(h.parts.litter.scoopButton->interactable());
    EXPECT_EQ(timer.timeText->text(), "可以铲屎啦");

    h.openTray();
    game::CleanShit& c = h.cleaning();
    EXPECT_EQ(h.gm().state, "chanshi");
    ASSERT_EQ(c.CatShits.size(), 3u);
    std::vector<int32_t> kinds = h.clumpKinds();
    for (int k = 0; k < 3; ++k) {
        EXPECT_GE(kinds[size_t(k)], 0);
        EXPECT_EQ(h.manager().pending[size_t(k)], kinds[size_t(k)]);
    }
    EXPECT_EQ(h.record().shitQuality0, kinds[0]) << "the draw is saved at once";
    EXPECT_FALSE(active(c.resultCard));

    h.strikeClumps();
    EXPECT_EQ(h.grainsLeft(), 0);
    EXPECT_TRUE(c.chanshiFinish);
    EXPECT_EQ(c.m_shitNum, 3);
    EXPECT_TRUE(active(c.resultCard));
    EXPECT_EQ(h.record().money->fishCoin, coins + 100);
    // Every knocked-off grain is a falling body that came to rest in the tray, not below it.
    EXPECT_EQ(c.looseGrainCount(), 54u);
    // The 54 loose grains are all the sand of three clumps. The last ones are still falling here
    // and need this time before their heights mean anything.
    h.game.stepSeconds(1.5);
    for (engine::GameObject* o : c.catshitParent->parent()->children()) {
        // The tray holds other children too, so a grain is picked out by having both a body and
        // the name prefix.
        if (o->getComponent<engine::physics::Rigidbody2D>() && o->name().starts_with("maosha")) {
            EXPECT_GT(o->transform().localPosition().y, -2.4f) << o->name();
        }
    }

    // Two clumps may be of the same kind, and the set folds them together: kinds 5, 5, 9 would
    // mean two book entries and one carpet each.
    std::set<int32_t> unique(kinds.begin(), kinds.end());
    EXPECT_EQ(h.manager().shitPicBooks().size(), unique.size());
    for (int32_t kind : unique)
        EXPECT_EQ(h.gm().itemCount(*h.manager().pictureName(kind)), 1) << kind;
    // Back to -1, so the next scoop draws new kinds instead of showing these again.
    EXPECT_EQ(h.manager().pending, (std::array<int32_t, 3>{-1, -1, -1}));
    EXPECT_FALSE(timer.ready());
    EXPECT_FALSE(h.parts.litter.scoopButton->interactable());

    // A clean clump struck again counts no more.
    for (auto& clump : c.CatShits)
        if (clump) clump->shed();
    EXPECT_EQ(c.m_shitNum, 3);

    // Nobody touches the card here: within three seconds it closes by itself and the house
    // returns.
    h.game.stepSeconds(3.0);
    EXPECT_EQ(h.gm().state, "normal");
    EXPECT_FALSE(c.isOpen());
    EXPECT_FALSE(c.gameObject().activeSelf());
    EXPECT_TRUE(active(h.parts.ui.mainUI));
    EXPECT_EQ(h.parts.house.camera->transform().position().y, houseCamera.y);
    EXPECT_EQ(h.record().money->fishCoin, coins + 100) << "paid once";
}

// An unfinished scoop pays nothing and does not restart the wait. Its kinds stay pending, first in
// the running game and then through the save, while the sand knocked off is not remembered.
TEST(Scoop, LeavingEarlyKeepsTheDrawnKindsAlsoAfterARestart) {
    engine::TestGameConfig config;
    std::vector<int32_t> kinds;
    std::filesystem::path folder;
    {
        ScoopHouse h(config);
        folder = h.game.dataFolder();
        h.waitAnHour();
        int32_t coins = h.record().money->fishCoin;
        h.openTray();
        kinds = h.clumpKinds();
        // Two strikes per clump must leave some sand, as clearing it all would finish the scoop
        // and pay out.
        h.strikeClumps(2); // some sand off, not all
        EXPECT_GT(h.grainsLeft(), 0);
        EXPECT_TRUE(h.game.click("Canvas/ChanshiUI/CloseButton"));
        h.game.step(2);
        EXPECT_EQ(h.gm().state, "normal");
        EXPECT_EQ(h.record().money->fishCoin, coins);
        EXPECT_TRUE(h.timer().ready()) << "the scoop is still waiting";
        h.openTray();
        EXPECT_EQ(h.clumpKinds(), kinds) << "the same clumps come back";
        EXPECT_EQ(h.grainsLeft(), 54) << "with all their sand";
        // The save has to be written before this block ends, because the second house reads the
        // kinds from that folder.
        h.game.runScript("save");
        config.dataFolder = folder;
    }
    ScoopHouse again(config);
    again.game.advanceClock(3600);
    again.game.step(2);
    again.openTray();
    EXPECT_EQ(again.clumpKinds(), kinds);
}

// Four seeds must give at least two different trays. Three zeros are ruled out separately, since 0
// is a real kind and an unset slot read as 0 would look like a draw.
TEST(Scoop, ANewGamesFirstScoopDrawsByWeight) {
    std::set<std::vector<int32_t>> seen;
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        engine::TestGameConfig config;
        config.seed = seed;
        ScoopHouse h(config);
        EXPECT_EQ(h.record().shitQuality0, -1) << "nothing drawn before the first visit";
        h.waitAnHour();
        h.openTray();
        seen.insert(h.clumpKinds());
    }
    EXPECT_GT(seen.size(), 1u);
    EXPECT_FALSE(seen.count({0, 0, 0}));
}

// Slots get kinds 5, 5 and 9, with 9 already in the book. Only the first 5 is new, so one badge
// shows and one carpet is given.
TEST(Scoop, AKindSeenTwiceInOneScoopUnlocksOnceAndAnOldKindGivesOnlyCoins) {
    ScoopHouse h;
    h.manager().shitPicBooks().push_back(9); // 便淇淋雪顶4 was found before
    // Set before the tray opens, so these kinds are shown and nothing is drawn.
    for (auto [k, kind] : {std::pair{0, 5}, {1, 5}, {2, 9}})
        h.manager().setPending(size_t(k), kind);
    h.waitAnHour();
    int32_t coins = h.record().money->fishCoin;
    h.openTray();
    h.strikeClumps();
    game::CleanShit& c = h.cleaning();
    EXPECT_TRUE(active(c.new0));
    EXPECT_FALSE(active(c.new1));
    EXPECT_FALSE(active(c.new2));
    // The card shows the family name without its number: picture 嘿咻三连团6 reads 嘿咻三连团.
    EXPECT_EQ(c.resultName0->text(), "嘿咻三连团");
    EXPECT_EQ(h.gm().itemCount("嘿咻三连团6"), 1);
    EXPECT_EQ(h.gm().itemCount("便淇淋雪顶4"), 0);
    // New kinds are added at the end, so the book keeps the order of finding and is not sorted.
    EXPECT_EQ(h.manager().shitPicBooks(), (std::vector<int32_t>{9, 5}));
    // The pay is the same 100 as for a scoop with only new kinds.
    EXPECT_EQ(h.record().money->fishCoin, coins + 100);
    // A tap on the card goes home at once.
    h.game.tap({540, 300});
    // Two frames are far too short for the card to close by itself, so the tap must have done it.
    h.game.step(2);
    EXPECT_FALSE(c.isOpen());
}

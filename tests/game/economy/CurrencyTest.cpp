// The purses as the house screen uses them: the fish-coin label and its floating "+N"/"-N", the
// top-up at start, the paw label counting up, and the shared Money written back on save.
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/economy/FishCoinController.h"
#include "game/economy/FloatingText.h"
#include "game/economy/MiDegreeController.h"
#include "game/economy/PawCoinController.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// Puts both purses on one object and binds them to the same GameData, so a test can compare the
// labels with data.money directly. When the constructor returns, one frame has run and any top-up
// has already been given.
struct Purses {
    engine::TestGame game;
    game::GameData data;
    game::FishCoinController* fish = nullptr;
    game::PawCoinController* paw = nullptr;
    engine::ui::Text* fishLabel = nullptr;
    engine::ui::Text* pawLabel = nullptr;
    engine::ui::Text* floating = nullptr;

    explicit Purses(int32_t fishCoin, int32_t pawCoin = 0) {
        // The balances are set before the scene is loaded, because LoadData hands this Money to
        // the controllers and the top-up decision depends on what it holds.
        data.money->fishCoin = fishCoin;
        data.money->pawCoin = pawCoin;
        game.load([this](engine::Scene& s) {
            engine::GameObject* canvas = engine::ui::createUiObject(s, "Canvas");
            canvas->addComponent<engine::ui::Canvas>();
            fishLabel = engine::ui::createUiObject(s, "Fish", canvas)->addComponent<engine::ui::Text>("");
            pawLabel = engine::ui::createUiObject(s, "Paw", canvas)->addComponent<engine::ui::Text>("");
            // The rising component sits on the holder and the text on a child of it. Hiding the
            // label therefore leaves the component's own object active.
            engine::GameObject* holder = engine::ui::createUiObject(s, "Floating", canvas);
            floating = engine::ui::createUiObject(s, "Label", holder)->addComponent<engine::ui::Text>("");
            // Hidden from the beginning, so a label found visible later must have been shown by a
            // change of balance.
            floating->gameObject().SetActive(false);
            auto* rising = holder->addComponent<game::FloatingText>();
            rising->floatingText = floating;
            engine::GameObject* purse = s.createGameObject("Purse");
            fish = purse->addComponent<game::FishCoinController>();
            fish->countText = fishLabel;
            fish->floatingText = rising;
            paw = purse->addComponent<game::PawCoinController>();
            paw->countText = pawLabel;
            // Loading happens inside the scene callback, ahead of the first frame, so the
            // controllers know their Money before they start.
            fish->LoadData(data);
            paw->LoadData(data);
        });
        game.step(1);
    }
};

// One case of the top-up: the balance in the save, the balance after the first frame and the text
// expected to float.
struct TopUp {
    const char* name;
    int32_t saved, balance;
    const char* floats; // nullptr: no label
};

class StartTopUp : public ::testing::TestWithParam<TopUp> {};

// The top-up is a flat 100 added to the balance, not a lift up to 100: a debt of 30 ends at -30 +
// 100 = 70. A single coin is enough to get nothing.
TEST_P(StartTopUp, AnEmptyOrIndebtedPurseGetsAHundredAtStart) {
    Purses p(GetParam().saved);
    EXPECT_EQ(p.data.money->fishCoin, GetParam().balance);
    EXPECT_EQ(p.fishLabel->text(), std::to_string(GetParam().balance));
    if (GetParam().floats) {
        EXPECT_TRUE(p.floating->gameObject().activeSelf());
        EXPECT_EQ(p.floating->text(), GetParam().floats);
    } else {
        EXPECT_FALSE(p.floating->gameObject().activeSelf());
    }
}

// The name becomes part of the test's full name, so GoogleTest needs it to be unique within the
// suite and made of letters and digits only.
std::string topUpName(const ::testing::TestParamInfo<TopUp>& info) {
    return info.param.name;
}

// The values 0 and 1 sit on the two sides of the limit, so a condition that is off by one coin
// fails one of them.
INSTANTIATE_TEST_SUITE_P(Balances, StartTopUp,
                         ::testing::Values(TopUp{"Empty", 0, 100, "+100"}, TopUp{"InDebt", -30, 70, "+100"},
                                           TopUp{"OneCoin", 1, 1, nullptr},
                                           TopUp{"Plenty", 1234, 1234, nullptr}),
                         topUpName);

TEST(FishCoins, MinusAndAddChangeTheSharedMoneyAndFloatTheChange) {
    // With 500 coins no top-up is due, so the first text to float is the one caused by Minus.
    Purses p(500);
    int64_t heard = 0;
    // Sums the signed changes. Taking 95 and giving 20 must be heard as -95 + 20 = -75, and 500 -
    // 75 gives the final 425.
    p.fish->onChanged = [&](int64_t c) { heard += c; };
    EXPECT_TRUE(p.fish->CheckPrice(500)) << "a balance equal to the price is enough";
    EXPECT_FALSE(p.fish->CheckPrice(501));
    p.fish->Minus(95);
    EXPECT_EQ(p.data.money->fishCoin, 405);
    EXPECT_EQ(p.fishLabel->text(), "405");
    EXPECT_EQ(p.floating->text(), "-95");
    p.fish->Add(20);
    EXPECT_EQ(p.floating->text(), "+20");
    EXPECT_EQ(heard, -75);
    EXPECT_EQ(p.data.money->fishCoin, 425);
}

// The label is sampled at 0.25, 1.25 and 2.25 seconds after the change: half faded in, more than 5
// units up, then hidden about 10 units above its start.
TEST(FishCoins, TheFloatingLabelRisesThenFadesAndHides) {
    Purses p(10);
    p.fish->Add(25);
    engine::Vec3 start = p.floating->transform().localPosition();
    p.game.stepSeconds(0.25);
    EXPECT_GT(p.floating->color().a, 0.2f);
    EXPECT_LT(p.floating->color().a, 0.8f) << "still fading in";
    p.game.stepSeconds(1.0);
    EXPECT_GT(p.floating->transform().localPosition().y, start.y + 5);
    p.game.stepSeconds(1.0);
    EXPECT_FALSE(p.floating->gameObject().activeSelf()) << "gone after about two seconds";
    // Hiding does not put the label back down at once; it is still near the top of its path here.
    EXPECT_NEAR(p.floating->transform().localPosition().y, start.y + 10, 0.5f);
}

TEST(FishCoins, FloatingTexts) {
    // A plus sign is given to a gain only, so zero is written with a minus.
    EXPECT_EQ(game::FloatingText::textFor(0), "-0");
    EXPECT_EQ(game::FloatingText::textFor(-30), "-30");
    EXPECT_EQ(game::FloatingText::textFor(25), "+25");
}

TEST(FishCoins, AHugeSumStopsAtTheTopOfTheRangeInsteadOfTurningIntoADebt) {
    // Five below the largest 32-bit value, so adding 100 would run 95 past it. The balance has to
    // stop at the limit and the lost part is reported as a warning.
    Purses p(INT32_MAX - 5);
    p.fish->Add(100);
    EXPECT_EQ(p.data.money->fishCoin, INT32_MAX);
    EXPECT_TRUE(p.game.logged(engine::LogLevel::Warning, "fish-coin balance stops at"));
}

TEST(PawCoins, TheLabelCountsUpAHundredAFrame) {
    // The fish purse gets 10 coins to keep the start top-up away. With an empty one the floating
    // label would already be showing, and the last check could not tell whether the paw coins had
    // raised it.
    Purses p(10, 0);
    EXPECT_EQ(p.pawLabel->text(), "0");
    p.paw->Add(250);
    std::vector<std::string> shown;
    // One text is recorded per frame: 0 + 100, then 200, then only the 50 that are left. The
    // fourth frame shows that the count stops at 250 and does not run past it.
    for (int i = 0; i < 4; ++i) {
        p.game.step(1);
        shown.push_back(p.pawLabel->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"100", "200", "250", "250"}));
    EXPECT_EQ(p.floating->gameObject().activeSelf(), false) << "paw coins change silently";
}

TEST(Purses, SavingWritesTheSameMoneyAndTheLitterGradesBack) {
    game::GameData data;
    data.money->fishCoin = 7;
    data.money->pawCoin = 3;
    data.money->MiDegree = 1500;
    data.shitQuality0 = -1;
    data.shitQuality1 = 2;
    data.shitQuality2 = 0;
    // The controllers are used here without a scene or a game object, so loading, adding and
    // saving must not depend on either.
    game::FishCoinController fish;
    game::PawCoinController paw;
    game::MiDegreeController mi;
    fish.LoadData(data);
    paw.LoadData(data);
    mi.LoadData(data);
    // Pointers are compared, not amounts: all three controllers have to work on one Money,
    // otherwise a change made by one would be missing from what another saves.
    EXPECT_EQ(fish.money.get(), data.money.get()) << "no copy";
    EXPECT_EQ(paw.money.get(), data.money.get());
    mi.Add(40);
    // 1500 + 40 is exactly 1540, and a balance equal to the price is enough here as well.
    EXPECT_TRUE(mi.CheckPrice(1540));
    // A fresh record with a Money of its own, so the identity check below proves that saving
    // replaces the pointer and doesn't just copy amounts.
    game::GameData out;
    fish.SaveData(out);
    paw.SaveData(out);
    mi.SaveData(out);
    EXPECT_EQ(out.money.get(), data.money.get());
    EXPECT_EQ(out.money->MiDegree, 1540);
    // The three grades differ from each other, so a mixed-up order on the way through would show.
    EXPECT_EQ(out.shitQuality0, -1);
    EXPECT_EQ(out.shitQuality1, 2);
    EXPECT_EQ(out.shitQuality2, 0);
}

} // namespace

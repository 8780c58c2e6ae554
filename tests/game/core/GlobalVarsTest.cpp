/*
 * Checks the shared game enumerations, their conversion to and from text, and the cloning of shop
 * records. The enum tests feed in values outside the declared members as well, because a cast or a
 * saved number can produce them. The converter is tested in both directions, and the clone tests
 * change the copy to see that the source keeps its value.
 */
#include "game/core/GlobalVars.h"

#include "game/core/Shop.h"

#include <gtest/gtest.h>

using namespace game;
using GP = GlobalVars::GameProgress;
using Season = GlobalVars::Season;

TEST(GlobalVars, ProgressAdvancesAndStopsAtTheLastStep) {
    EXPECT_EQ(GlobalVars::Utils::NextGameProgress(GP::Start), GP::MainScene);
    // The last step maps to itself, so advancing repeatedly cannot run past the end.
    EXPECT_EQ(GlobalVars::Utils::NextGameProgress(GP::MainScene), GP::MainScene);
    EXPECT_EQ(GlobalVars::Utils::NextGameProgress(static_cast<GP>(9)), GP::Start) << "unknown values restart";
}

TEST(GlobalVars, SeasonsInChineseAndNothingForOtherValues) {
    struct Case {
        int value;
        const char* text;
    };
    for (const Case& c :
         {Case{0, "春"}, Case{1, "夏"}, Case{2, "秋"}, Case{3, "冬"}, Case{4, ""}, Case{-1, ""}})
        EXPECT_EQ(GlobalVars::Utils::TranslateSeason(static_cast<Season>(c.value)), c.text) << c.value;
}

TEST(GlobalVars, FloorTableHoldsTheFirstFloorCats) {
    ASSERT_EQ(GlobalVars::floorCats.size(), 1u);
    EXPECT_EQ(GlobalVars::floorCats.at(1), (std::vector<std::string>{"bibi", "dazhao", "xiaoying"}));
    EXPECT_EQ(GlobalVars::gameProgresses, (std::vector<GP>{GP::Start, GP::MainScene}));
}

TEST(StringEnumConverter, NamesIgnoringCaseOrDigitsAndNothingElse) {
    using C = GlobalVars::StringEnumConverter;
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Digits are accepted even when no member has that value, so 7 and -1 come back as numbers.
    // Partial names, fractions, hexadecimal and numbers too large for an int give no value.
    for (const Case& c :
         {Case{"MainScene", 1}, Case{"mainscene", 1}, Case{"MAINSCENE", 1}, Case{"Start", 0}, Case{"1", 1},
          Case{" 0 ", 0}, Case{"7", 7}, Case{"-1", -1}, Case{"Main", std::nullopt}, Case{"", std::nullopt},
          Case{"1.5", std::nullopt}, Case{"0x1", std::nullopt}, Case{"99999999999", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        auto v = C::read<GP>(c.text);
        // Fatal on purpose: the value is dereferenced below and must agree with the expectation
        // about being present.
        ASSERT_EQ(v.has_value(), c.value.has_value());
        if (v) {
            EXPECT_EQ(static_cast<int>(*v), *c.value);
        }
    }
    EXPECT_EQ(C::write(GP::MainScene), "MainScene");
    EXPECT_EQ(C::write(GlobalVars::CatState::Hungry), "Hungry");
    EXPECT_EQ(C::write(ShopItem::MoneyType::Fish), "Fish");
    EXPECT_EQ(C::write(static_cast<Season>(7)), "7") << "a value that is no member keeps its digits";
}

TEST(DeepClone, CopiesEveryMemberAndSharesNothing) {
    Shop shop;
    shop.money->fishCoin = 42;
    ShopItem item;
    item.count = 3;
    item.image = "fish_jinqiangyu";
    item.nameText = "金枪鱼";
    item.moneyType = ShopItem::MoneyType::Paw;
    item.buyPrice = 3;
    item.sellPrice = 1;
    item.order = 5;
    shop.fishList.push_back(item);

    ShopItem copy = GlobalVars::Utils::DeepClone(item);
    EXPECT_EQ(copy, item) << "the identity is copied too, not drawn afresh";

    Shop shopCopy = GlobalVars::Utils::DeepClone(shop);
    ASSERT_TRUE(shopCopy.money);
    // Different pointers with equal contents show a deep copy; a copied shared pointer would make
    // the change below reach the original.
    EXPECT_NE(shopCopy.money.get(), shop.money.get());
    EXPECT_EQ(*shopCopy.money, *shop.money);
    EXPECT_EQ(shopCopy.fishList, shop.fishList);
    shopCopy.money->fishCoin = 0;
    EXPECT_EQ(shop.money->fishCoin, 42);
}

TEST(ShopItem, NewGoodsGetFreshIdentities) {
    ShopItem a, b;
    // Thirty-two hexadecimal digits and four hyphens, the usual text form of a UUID.
    EXPECT_EQ(a.id.size(), 36u);
    EXPECT_NE(a.id, b.id);
    for (char c : a.id)
        EXPECT_TRUE(c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << a.id;
}

// The inventory on its own, as the shop, the litter game or the farm use it without the game
// manager: who is told of a change, and where fish coins go.
#include "game/inventory/Inventory.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using game::Inventory;
using game::InventoryChange;

TEST(InventoryLists, EveryChangeIsToldAndBackgroundOnesSaySo) {
    Inventory inventory;
    std::vector<InventoryChange> told;
    inventory.addListener([&](const InventoryChange& c) { told.push_back(c); });
    inventory.recieveItem("zishu", 2);
    inventory.recieveItemBackground("zishu", 1);
    inventory.loseItemBackground("zishu", 5);
    inventory.loseItemBackground("branch", 1); // not there: no change, nothing told
    ASSERT_EQ(told.size(), 3u);
    EXPECT_FALSE(told[0].quiet);
    EXPECT_EQ(told[0].delta, 2);
    EXPECT_TRUE(told[1].quiet);
    EXPECT_EQ(told[2].delta, -3) << "only what there was leaves";
    EXPECT_TRUE(inventory.itemsData.empty());
}

TEST(InventoryLists, FishCoinsGoToThePurseAndACopyIsWiredAnew) {
    Inventory inventory;
    EXPECT_FALSE(inventory.recieveItem("xiaoyugan", 5)) << "without a purse the coins are refused";
    int coins = 0, changes = 0;
    inventory.fishCoins = [&](int32_t num, bool) { coins += num; };
    inventory.addListener([&](const InventoryChange&) { ++changes; });
    EXPECT_TRUE(inventory.recieveItem("xiaoyugan", 5));
    EXPECT_EQ(coins, 5);
    EXPECT_TRUE(inventory.itemsData.empty());
    EXPECT_EQ(changes, 0) << "coins are not an item";

    inventory.recieveItem("zishu", 1);
    Inventory copy = inventory;
    copy.recieveItem("zishu", 1);
    copy.recieveItem("xiaoyugan", 1);
    EXPECT_EQ(copy.itemCount("zishu"), 2);
    EXPECT_EQ(inventory.itemCount("zishu"), 1);
    EXPECT_EQ(changes, 1) << "the copy tells the original's listener nothing";
    EXPECT_EQ(coins, 5);
}

} // namespace

/*
 * Pins the item catalogue's entries, their order, and what its static lookups return for known and
 * unknown names. A miss gives null, an empty string or a zero vector, so callers must check before
 * they use an item.
 */
#include "game/core/items/ItemLibrary.h"

#include <gtest/gtest.h>

using game::Item;
using game::ItemLibrary;

TEST(ItemLibrary, HoldsTheSweetPotatoThenTheBranch) {
    const auto& items = ItemLibrary::itemLibrary();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], Item("紫薯", "food", "vegetable", 10, "zishu", 0, 0, 0, 1, 1));
    EXPECT_EQ(items[1], Item("树枝", "other", "other", 2, "branch", 0, 0, 0, 1, 1));
}

TEST(ItemLibrary, LooksItemsUpByExactName) {
    ASSERT_NE(ItemLibrary::returnItem("zishu"), nullptr);
    EXPECT_EQ(ItemLibrary::returnItem("zishu")->price, 10);
    EXPECT_EQ(ItemLibrary::returnItemType("zishu"), "vegetable");
    EXPECT_EQ(ItemLibrary::returnNameCN("branch"), "树枝");
    EXPECT_EQ(ItemLibrary::returnOffset("branch"), engine::Vec3{});
}

TEST(ItemLibrary, UnknownNamesGiveTheNotFoundValues) {
    // Near misses are included: a capital letter and a trailing space show that names are neither
    // folded nor trimmed.
    for (const char* name : {"Zishu", "zishu ", "", "xiaoyugan", "冰雪壁纸"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ItemLibrary::returnItem(name), nullptr);
        EXPECT_EQ(ItemLibrary::returnItemType(name), "");
        EXPECT_EQ(ItemLibrary::returnNameCN(name), "");
        EXPECT_EQ(ItemLibrary::returnOffset(name), engine::Vec3{});
    }
}

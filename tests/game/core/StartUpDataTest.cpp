// The authored start-up data of a new game: it must read as the save record's shapes and hold
// what the screens show (five shop tabs of real goods, every cat the game can have).
#include "engine/base/Log.h"
#include "engine/storage/Resources.h"
#include "game/core/GameData.h"
#include "game/core/NewGameRecord.h"
#include "game/core/SaveRepair.h"
#include "tests/game/core/SaveFiles.h"

#include <gtest/gtest.h>
#include <set>

using namespace game;

namespace {
// Loads the real authored files into memory under the resource names the game asks for, so the
// tests exercise the shipped data without a resource folder. Problems met while reading end up in
// the caller's log.
std::shared_ptr<GameData> newGameFromData(engine::Log& log) {
    engine::MemoryResources res;
    for (const char* name : {"Shop.json", "Cats.json"})
        res.add(std::string("InitializeData/") + name,
                testing_support::readAll(testing_support::dataDir() / "InitializeData" / name));
    return makeNewGameRecord(&res, &log);
}
} // namespace

TEST(StartUpData, TheShopHasFiveTabsOfRealGoods) {
    engine::Log log;
    log.setStderr(false);
    auto data = newGameFromData(log);
    // Everything below dereferences the shop, so the test stops here without one and shows the
    // last logged message as the likely reason.
    ASSERT_TRUE(data->shop) << (log.history().empty() ? "" : log.history().back().message);
    const Shop& shop = *data->shop;
    ASSERT_TRUE(shop.money);
    // Shared by all five tabs, so an identity may not recur anywhere in the shop. The set of
    // positions below is made anew for each tab, so two tabs may both use the same position.
    std::set<std::string> ids;
    for (auto* tab : {&shop.furnitureList, &shop.seedList, &shop.foodList, &shop.fishList, &shop.otherList}) {
        EXPECT_GE(tab->size(), 5u);
        std::set<int> orders;
        for (const ShopItem& item : *tab) {
            SCOPED_TRACE(item.nameText);
            EXPECT_FALSE(item.image.empty());
            EXPECT_FALSE(item.nameText.empty());
            EXPECT_GT(item.buyPrice, 0);
            // Only zero is refused; a negative count passes.
            EXPECT_NE(item.count, 0) << "nothing starts sold out";
            EXPECT_EQ(item.id.size(), 36u);
            EXPECT_TRUE(ids.insert(item.id).second) << "identities are unique";
            EXPECT_TRUE(orders.insert(item.order).second) << "one position per good";
        }
    }
    // Furniture goods are catalogue pieces, shown by their catalogue picture.
    EXPECT_EQ(shop.furnitureList.front().image, "树桩茶几33");
    EXPECT_EQ(shop.furnitureList.front().buyPrice, 150);
    // Authored data has to read without a single log entry, not merely without errors.
    EXPECT_TRUE(log.history().empty());
}

TEST(StartUpData, EveryCatTheGameCanHaveHasARecord) {
    engine::Log log;
    log.setStderr(false);
    auto data = newGameFromData(log);
    ASSERT_TRUE(data->catInfos);
    // Checked in one direction: each name listed here needs a record, while a record for a further
    // cat does not fail the test.
    const std::vector<std::string> roster = {
        "大招", "棉裤", "薄荷巧巧", "乌鸦", "紫薯", "石榴", "达芬", "小咩", "太极", "咖啡豆",
        "大毛", "胖墩", "对对",     "奈奈", "豆丁", "毛豆", "巴嘎", "丧彪", "喆喆", "豆豆",
        "栗子", "橘座", "奥利奥",   "墨墨", "花花", "比比", "一一", "柔柔", "禾禾"};
    std::set<std::string> names, ids;
    for (const CatInfo& cat : *data->catInfos) {
        SCOPED_TRACE(cat.name);
        EXPECT_TRUE(names.insert(cat.nameCN).second);
        EXPECT_TRUE(ids.insert(cat.name).second);
        EXPECT_GE(cat.level, 1);
        EXPECT_LE(cat.level, 3) << "the attitude bar has three steps";
        EXPECT_EQ(cat.state, GlobalVars::CatState::Health);
        EXPECT_FALSE(cat.favorite.empty());
        for (const Food& f : cat.favorite) {
            // With the length fixed at three, comparing as text admits exactly the ids 000 to 008.
            EXPECT_TRUE(f.id.size() == 3 && f.id >= "000" && f.id <= "008") << f.id;
            EXPECT_GE(f.price, 1) << "a dish with no price can never be fed";
            // A count is either -1 or positive, so a favorite dish with a count of zero is
            // refused.
            EXPECT_TRUE(f.count == -1 || f.count > 0);
        }
    }
    for (auto& n : roster)
        EXPECT_TRUE(names.count(n)) << n;
    // The floor table refers to cats by CatInfo::name, not by nameCN, so it is matched against
    // ids.
    for (auto& [floor, cats] : GlobalVars::floorCats)
        for (auto& id : cats)
            EXPECT_TRUE(ids.count(id)) << "floor table cat " << id;
    EXPECT_TRUE(ids.count("dazhao"));
}

TEST(StartUpData, MissingOrBrokenStartUpFilesStillGiveAPlayableNewGame) {
    engine::Log log;
    log.setStderr(false);
    engine::MemoryResources res;
    // Valid JSON of the wrong shape, an object where a list belongs. Cats.json is left out
    // altogether, so one run covers both a broken and an absent file.
    res.add("InitializeData/Shop.json", R"({"furnitureList":{"not":"a list"}})");
    auto data = makeNewGameRecord(&res, &log);
    // Checked before the repair: a failed file leaves its member unset and logs an error, and
    // repairAfterLoad then supplies a shop and an empty cat list. After the repair this difference
    // could no longer be seen.
    EXPECT_FALSE(data->shop);
    EXPECT_FALSE(data->catInfos);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "InitializeData/Shop"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "InitializeData/Cats"));
    repairAfterLoad(*data, &log);
    ASSERT_TRUE(data->shop);
    EXPECT_TRUE(data->catInfos->empty());
    // A plain GameData has volume 0.0, so a new game must have been given an audible value by this
    // point.
    EXPECT_EQ(data->bgmVolume, 1.0f);
}

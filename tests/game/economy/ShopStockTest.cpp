// Drawing the furniture shop's stock from the shipped catalogue and from pools that run dry, and
// reading a saved stock back, damaged or not.
#include "game/economy/ShopStock.h"

#include "engine/base/Log.h"
#include "engine/core/Random.h"
#include "game/house/catalogue/FurnitureCatalogue.h"
#include "game/house/catalogue/FurnitureItem.h"
#include "game/house/catalogue/FurnitureLibrary.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>

namespace {

namespace stock = game::shop_stock;
using game::FurnitureCatalogue;
using game::FurnitureItem;

// The static flag makes the load run once, on the first call; later calls go straight to the
// library's catalogue. A failed load is only an EXPECT, so it is reported and the calling test
// carries on.
const FurnitureCatalogue& shipped() {
    static bool loaded = [] {
        const char* dir = std::getenv("CATHOUSE_SOURCE_DIR");
        std::ifstream in(std::filesystem::path(dir ? dir : ".") / "data/furniture_catalogue.json");
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        auto error = game::FurnitureLibrary::load(text, "furniture_catalogue.json");
        EXPECT_FALSE(error) << *error;
        return true;
    }();
    (void)loaded;
    return game::FurnitureLibrary::catalogue();
}

// The key serves as both display name and picture name. The price is 100 and the footprint 1x1 for
// each piece, so the pools can tell these pieces apart only by cost, classes and key.
FurnitureItem piece(const char* key, const char* type0, const char* type1, int cost) {
    return FurnitureItem(cost, key, type0, type1, 100, key, "", {}, {}, "", "", {}, 1, 1, "");
}

TEST(ShopStock, ANewStockHoldsFourteenDistinctNamesOfTheRightKinds) {
    const FurnitureCatalogue& c = shipped();
    ASSERT_EQ(c.size(), 910u);
    stock::Pools pools = stock::poolsOf(c);
    engine::Random random(7);
    // One generator runs through all twenty rounds, so each round continues its sequence instead
    // of repeating the first draw.
    for (int round = 0; round < 20; ++round) {
        stock::Stock s = stock::draw(pools, c, random);
        std::vector<std::string> names = s.names();
        // 14 is one wallpaper, one floorboard, five floor pieces and seven wall pieces, in that
        // order.
        ASSERT_EQ(names.size(), 14u);
        EXPECT_EQ(c.returnFurnitureType(names[0]), "壁纸");
        EXPECT_EQ(c.returnFurnitureType(names[1]), "地板");
        // A set drops duplicates, so sizes of 5 and 7 below also prove that no name was drawn
        // twice.
        std::set<std::string> floor(s.floor.begin(), s.floor.end()), wall(s.wall.begin(), s.wall.end());
        EXPECT_EQ(floor.size(), 5u);
        EXPECT_EQ(wall.size(), 7u);
        for (const std::string& n : s.floor) {
            const FurnitureItem* e = c.returnFurnitureItem(n);
            // ASSERT ends the test on an unknown name, before the lines below dereference the
            // pointer.
            ASSERT_TRUE(e) << n;
            EXPECT_TRUE(e->type0 == "furnitureOnFloor" || e->type0 == "地毯") << n;
            EXPECT_NE(e->cost, 0) << n << " is never for sale";
        }
        for (const std::string& n : s.wall)
            EXPECT_EQ(c.returnFurnitureItem(n)->type0, "furnitureOnWall") << n;
    }
}

TEST(ShopStock, PoolsThatRunDryFillWhatTheyCanAndTheRestIsSoldOut) {
    // The stool is entered twice under one key and the carpet costs 0, so the floor has a single
    // name to offer for its five places.
    FurnitureCatalogue c({piece("凳", "furnitureOnFloor", "椅子", 1),
                          piece("凳", "furnitureOnFloor", "椅子", 1), piece("非卖品地毯", "地毯", "地毯", 0),
                          piece("画", "furnitureOnWall", "壁挂装饰", 0)});
    engine::Random random(3);
    stock::Stock s = stock::draw(stock::poolsOf(c), c, random);
    EXPECT_EQ(s.floor, (std::vector<std::string>{"凳", "sold out", "sold out", "sold out", "sold out"}));
    EXPECT_EQ(s.wall[0], "画") << "the wall pool has no cost test";
    EXPECT_EQ(s.wall[1], "sold out");
    EXPECT_EQ(s.wallpaper, "sold out") << "no wallpaper in this catalogue";
    EXPECT_EQ(s.floorboard, "sold out");
}

TEST(ShopStock, ASavedStockReadsBackAndDamagedEntriesShowSoldOut) {
    const FurnitureCatalogue& c = shipped();
    engine::Random random(11);
    std::vector<std::string> names = stock::draw(stock::poolsOf(c), c, random).names();
    engine::Log log;
    auto same = stock::Stock::fromNames(names, c, &log);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->names(), names);

    // In the flat list, 0 is the wallpaper, 1 the floorboard, 2 to 6 the floor and 7 to 13 the
    // wall. Index 3 is therefore floor[1], 4 is floor[2] and 8 is wall[1].
    names[3] = "no such piece";
    names[8] = names[0]; // a wallpaper on a wall shelf
    names[4] = "sold out";
    auto mended = stock::Stock::fromNames(names, c, &log);
    ASSERT_TRUE(mended);
    EXPECT_EQ(mended->floor[1], "sold out");
    EXPECT_EQ(mended->floor[2], "sold out");
    EXPECT_EQ(mended->wall[1], "sold out");
    EXPECT_EQ(mended->wallpaper, names[0]);
    // Damaged entries are mended one by one, but a list without exactly the expected places gives
    // no stock at all.
    EXPECT_FALSE(stock::Stock::fromNames({"a", "b"}, c, &log)) << "a list of the wrong length is drawn anew";
    EXPECT_FALSE(stock::Stock::fromNames({}, c, &log));
}

} // namespace

// The game-wide catalogue: loaded once at start-up, or start-up stops with the loader's line.
// CTest runs every test in a process of its own, so each starts with nothing loaded; a test
// that needs that says so and skips when the binary is run as a whole.
#include "game/house/catalogue/FurnitureLibrary.h"

#include "CatalogueFiles.h"

#include <gtest/gtest.h>

using game::FurnitureLibrary;

namespace {
// Used as the name in error lines; the text to load is passed separately.
constexpr const char* kSource = "data/furniture_catalogue.json";
}

// An empty optional as the text stands for a file that could not be read, and the returned
// optional holds the error, so nullopt means success. Lookups still work with nothing loaded and
// give their fallback values: a null item and a price of 1, not 0.
TEST(FurnitureLibrary, MissingFileGivesOneClearLineAndLeavesTheLibraryEmpty) {
    if (FurnitureLibrary::isLoaded()) GTEST_SKIP() << "a catalogue is already loaded in this process";
    auto error = FurnitureLibrary::load(std::nullopt, kSource);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find(kSource), std::string::npos) << *error;
    EXPECT_FALSE(FurnitureLibrary::isLoaded());
    EXPECT_TRUE(FurnitureLibrary::furnitureLibrary().empty());
    EXPECT_EQ(FurnitureLibrary::returnFurnitureItem("冰雪壁纸"), nullptr);
    EXPECT_EQ(FurnitureLibrary::returnPrice("冰雪壁纸"), 1);
}

// The only entry has a cost and nothing else, so it is refused for a missing member. A refused
// load installs nothing and does not use up the one load, so the good text after it is still
// taken.
TEST(FurnitureLibrary, BrokenFileIsRefusedAndALaterGoodFileStillLoads) {
    if (FurnitureLibrary::isLoaded()) GTEST_SKIP() << "a catalogue is already loaded in this process";
    auto error = FurnitureLibrary::load(std::string_view("[{\"cost\": 1}]"), kSource);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("has no member"), std::string::npos) << *error;
    EXPECT_FALSE(FurnitureLibrary::isLoaded());

    EXPECT_EQ(FurnitureLibrary::load(catalogue_test::catalogueText(), kSource), std::nullopt);
    EXPECT_TRUE(FurnitureLibrary::isLoaded());
    EXPECT_EQ(FurnitureLibrary::furnitureLibrary().size(), 910u);
}

// No skip is needed here: if another test in the process has already loaded the catalogue, load
// returns nullopt as well. The text "not json" would be an error on a first load, so nullopt for
// it shows that a loaded library does not judge the new text. The equal pointers show that the
// items were not rebuilt.
TEST(FurnitureLibrary, LoadsOnceAndKeepsTheFirstCatalogue) {
    ASSERT_EQ(FurnitureLibrary::load(catalogue_test::catalogueText(), kSource), std::nullopt);
    const auto* first = FurnitureLibrary::returnFurnitureItem("冰雪壁纸");
    ASSERT_NE(first, nullptr);
    // A second load (even of other text) changes nothing, so references stay valid.
    EXPECT_EQ(FurnitureLibrary::load(std::string_view("not json"), kSource), std::nullopt);
    EXPECT_EQ(FurnitureLibrary::returnFurnitureItem("冰雪壁纸"), first);
    EXPECT_EQ(FurnitureLibrary::furnitureLibrary().size(), 910u);
}

// The expected values come from the shipped data, so editing one of these entries means editing
// its line here.
TEST(FurnitureLibrary, LookupsAnswerFromTheLoadedCatalogue) {
    ASSERT_EQ(FurnitureLibrary::load(catalogue_test::catalogueText(), kSource), std::nullopt);
    EXPECT_EQ(FurnitureLibrary::furnitureLibrary().front().picName, "Lorrimay-纯色壁纸");
    EXPECT_EQ(FurnitureLibrary::furnitureLibrary().back().picName, "小樱_0013_23-干花");
    EXPECT_EQ(FurnitureLibrary::returnFurnitureItem("t_0007_床47")->textName, "甜梦生日床");
    EXPECT_EQ(FurnitureLibrary::returnFurnitureType("1壁灯22"), "壁灯");
    EXPECT_EQ(FurnitureLibrary::returnFurnitureCostType("便影重重1"), 0);
    EXPECT_EQ(FurnitureLibrary::returnFurnitureCostType("默认地板"), 1);
    EXPECT_EQ(FurnitureLibrary::returnNameCN("默认地板"), "浅色地板");
    EXPECT_EQ(FurnitureLibrary::returnNameCN("Lorrimay-纯色壁纸"), "宣麻壁纸  ");
    EXPECT_EQ(FurnitureLibrary::returnDiscribe("0_0007_茶壶-22"), "或许拿来冰镇可乐的效果也不错。");
    EXPECT_EQ(FurnitureLibrary::returnPrice("t_0007_床47"), 1200);
    EXPECT_EQ(FurnitureLibrary::returnPicName1("221破旧纸箱猫砂盆"), "221破旧纸箱猫砂盆下");
    EXPECT_EQ(FurnitureLibrary::returnOffset1("t_0007_床47"), (engine::Vec3{-0.44f, 1.39f, 0}));
    // The name ending in 上 is not the key itself; it resolves to the key without that ending.
    EXPECT_EQ(FurnitureLibrary::canonicalItemName("221破旧纸箱猫砂盆上"), "221破旧纸箱猫砂盆");

    // The shipped key ends in a space, so this name without it is unknown and each lookup gives
    // its fallback. A cost type of 0 is also a real answer, as for 便影重重1 above, so only the null
    // item tells an unknown name for certain.
    EXPECT_EQ(FurnitureLibrary::returnFurnitureItem("金辉条纹壁纸"), nullptr);
    EXPECT_EQ(FurnitureLibrary::returnFurnitureType("金辉条纹壁纸"), "");
    EXPECT_EQ(FurnitureLibrary::returnFurnitureCostType("金辉条纹壁纸"), 0);
    EXPECT_EQ(FurnitureLibrary::returnNameCN("金辉条纹壁纸"), "");
    EXPECT_EQ(FurnitureLibrary::returnDiscribe("金辉条纹壁纸"), "");
    EXPECT_EQ(FurnitureLibrary::returnPrice("金辉条纹壁纸"), 1);
    EXPECT_EQ(FurnitureLibrary::returnPicName1("金辉条纹壁纸"), "");
    EXPECT_EQ(FurnitureLibrary::returnOffset1("金辉条纹壁纸"), engine::Vec3{});
}

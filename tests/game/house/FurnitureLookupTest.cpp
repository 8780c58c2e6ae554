// Lookups by key: what the shop, the picture book and the placement code get back, for keys
// that exist and for keys that do not.
#include "CatalogueFiles.h"

#include <gtest/gtest.h>

using catalogue_test::shippedCatalogue;
using engine::Vec3;
using game::FurnitureCatalogue;
using game::FurnitureItem;

namespace {

struct Found {
    const char* key;
    const char* type1;
    int cost;
    const char* nameCN;
    const char* discribe;
    int price;
    const char* picName1;
    Vec3 offset1;
};

const Found kFound[] = {
    {"冰雪壁纸", "壁纸", 1, "冰雪壁纸", "认真挑选壁纸，然后挂了满墙海报。", 120, "", {}},
    {"金辉条纹壁纸 ", "壁纸", 1, "金辉条纹壁纸", "金色细纹在灯下闪闪发亮，猫咪最爱蹭着它走。", 260, "", {}},
    {"221破旧纸箱猫砂盆",
     "toilet",
     1,
     "纸箱猫砂盆",
     "有黏底的风险。",
     20,
     "221破旧纸箱猫砂盆下",
     {0, 0.3f, 0}},
    {"嘿咻三连团3", "地毯", 0, "嘿咻三连团", "那我问你，你的头顶怎么尖尖的?", 9999, "", {}},
    {"0_0016_南瓜22", "地面灯具", 1, "万圣南瓜", "被诅咒的南瓜。", 120, "", {-0.36f, 0.63f, 0}},
    {"南瓜22", "地面灯具", 1, "南瓜灯", "雕着笑脸的南瓜灯，烛光从眼睛里透出来。", 100, "", {}},
    {"枫叶小凳221 (2)", "椅子", 1, "枫叶小凳", "另一只枫叶小凳，叶尖带着一点点黄。", 50, "", {}},
    {"小樱_0013_23-干花", "壁挂装饰", 1, "干花挂饰", "一束雪白的干花，倒挂着风干，香味淡淡的。", 100, "", {}},
};

class LookupOfKey : public testing::TestWithParam<Found> {};

// Keys that name nothing: near misses of real keys, names of other catalogues, an alias.
const char* const kNotKeys[] = {
    "金辉条纹壁纸", // the real key ends with a blank
    "冰雪壁纸 ",    // and this one does not
    "MX壁纸 ",
    "221破旧纸箱猫砂盆上", // a main-sprite name, not a key
    "zishu",               // an item-catalogue name
    "",
    "冰雪",
};

class LookupOfUnknownKey : public testing::TestWithParam<const char*> {};

FurnitureItem piece(const std::string& key, const std::string& name, int price,
                    const std::string& alias = "") {
    return FurnitureItem(1, name, "furnitureOnFloor", "椅子", price, key, alias, {}, {}, "", "", {}, 2, 2,
                         name + "的说明。");
}

} // namespace

TEST_P(LookupOfKey, AnswersWithTheEntrysValues) {
    const Found& f = GetParam();
    const FurnitureCatalogue& c = shippedCatalogue();
    const FurnitureItem* item = c.returnFurnitureItem(f.key);
    ASSERT_NE(item, nullptr) << f.key;
    EXPECT_EQ(item->picName, f.key);
    EXPECT_EQ(c.returnFurnitureType(f.key), f.type1);
    EXPECT_EQ(c.returnFurnitureCostType(f.key), f.cost);
    EXPECT_EQ(c.returnNameCN(f.key), f.nameCN);
    EXPECT_EQ(c.returnDiscribe(f.key), f.discribe);
    EXPECT_EQ(c.returnPrice(f.key), f.price);
    EXPECT_EQ(c.returnPicName1(f.key), f.picName1);
    EXPECT_FLOAT_EQ(c.returnOffset1(f.key).x, f.offset1.x);
    EXPECT_FLOAT_EQ(c.returnOffset1(f.key).y, f.offset1.y);
    EXPECT_FLOAT_EQ(c.returnOffset1(f.key).z, f.offset1.z);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, LookupOfKey, testing::ValuesIn(kFound),
                         [](const testing::TestParamInfo<Found>& info) {
                             return "key" + std::to_string(info.index);
                         });

TEST_P(LookupOfUnknownKey, GivesTheNotFoundValues) {
    const char* key = GetParam();
    const FurnitureCatalogue& c = shippedCatalogue();
    EXPECT_EQ(c.returnFurnitureItem(key), nullptr);
    EXPECT_EQ(c.returnFurnitureType(key), "");
    EXPECT_EQ(c.returnFurnitureCostType(key), 0);
    EXPECT_EQ(c.returnNameCN(key), "");
    EXPECT_EQ(c.returnDiscribe(key), "");
    EXPECT_EQ(c.returnPrice(key), 1); // an unknown piece costs one coin
    EXPECT_EQ(c.returnPicName1(key), "");
    EXPECT_EQ(c.returnOffset1(key), Vec3{});
}

INSTANTIATE_TEST_SUITE_P(Catalogue, LookupOfUnknownKey, testing::ValuesIn(kNotKeys),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return "key" + std::to_string(info.index);
                         });

TEST(Catalogue, EveryKeyFindsItsOwnEntry) {
    const auto& entries = shippedCatalogue().furnitureLibrary();
    for (const auto& e : entries)
        ASSERT_EQ(shippedCatalogue().returnFurnitureItem(e.picName), &e) << e.picName;
}

TEST(Catalogue, ARepeatedKeyAnswersWithItsFirstEntry) {
    // Only a hand-built catalogue can hold a key twice; the file reader refuses one.
    const FurnitureCatalogue c(
        {piece("凳", "先来的凳子", 10), piece("椅", "椅子", 20), piece("凳", "后来的凳子", 30)});
    ASSERT_NE(c.returnFurnitureItem("凳"), nullptr);
    EXPECT_EQ(c.returnFurnitureItem("凳"), &c.furnitureLibrary()[0]);
    EXPECT_EQ(c.returnNameCN("凳"), "先来的凳子");
    EXPECT_EQ(c.returnPrice("凳"), 10);
    EXPECT_EQ(c.furnitureLibrary().size(), 3u);
}

TEST(Catalogue, AnEmptyCatalogueFindsNothing) {
    const FurnitureCatalogue c;
    EXPECT_TRUE(c.empty());
    EXPECT_EQ(c.returnFurnitureItem("冰雪壁纸"), nullptr);
    EXPECT_EQ(c.returnPrice("冰雪壁纸"), 1);
    EXPECT_EQ(c.canonicalItemName("冰雪壁纸"), "冰雪壁纸");
}

TEST(Catalogue, InventoryNamesMapMainSpritesBackToTheirKey) {
    const FurnitureCatalogue& c = shippedCatalogue();
    // A litter box received under its upper half's sprite is kept under its key.
    EXPECT_EQ(c.canonicalItemName("221破旧纸箱猫砂盆上"), "221破旧纸箱猫砂盆");
    EXPECT_EQ(c.canonicalItemName("221破旧纸箱猫砂盆"), "221破旧纸箱猫砂盆");
    // A window whose main sprite is its own key stays itself.
    EXPECT_EQ(c.canonicalItemName("秋日木窗5X5"), "秋日木窗5X5");
    // The lower half is no alias; other catalogues' names and litter pictures pass unchanged.
    EXPECT_EQ(c.canonicalItemName("221破旧纸箱猫砂盆下"), "221破旧纸箱猫砂盆下");
    EXPECT_EQ(c.canonicalItemName("zishu"), "zishu");
    EXPECT_EQ(c.canonicalItemName("branch"), "branch");
    // Most entries have no alias at all; an empty name must not pick one of them.
    EXPECT_EQ(c.canonicalItemName(""), "");
}

TEST(Catalogue, InventoryNamesFollowCatalogueOrderBetweenKeyAndAlias) {
    // Entries are searched in order, each by key then alias: whichever entry comes first wins.
    const FurnitureCatalogue aliasFirst({piece("甲", "甲", 10, "乙"), piece("乙", "乙", 20)});
    EXPECT_EQ(aliasFirst.canonicalItemName("乙"), "甲");
    const FurnitureCatalogue keyFirst({piece("乙", "乙", 20), piece("甲", "甲", 10, "乙")});
    EXPECT_EQ(keyFirst.canonicalItemName("乙"), "乙");
    const FurnitureCatalogue sharedAlias({piece("甲", "甲", 10, "丙"), piece("乙", "乙", 20, "丙")});
    EXPECT_EQ(sharedAlias.canonicalItemName("丙"), "甲");
}

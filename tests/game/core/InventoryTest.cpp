// The inventory operations of the game manager.
#include "../HouseTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/catalogue/PictureManager.h"
#include "game/manager/GameManager.h"

#include <gtest/gtest.h>

namespace {

using game::GameManager;

// Runs a bare game manager in a scene with nothing but the coin label, without building a house.
// The catalogue is loaded before the scene, since the manager looks names up in it. The manager
// pointer is owned by the scene and lives as long as game_ keeps that scene; reloads_ counts how
// often the furniture panel was asked to rebuild.
class Inventory : public ::testing::Test {
protected:
    void SetUp() override {
        house_test::loadCatalogue();
        game_.load([&](engine::Scene& s) {
            engine::GameObject* o = s.createGameObject("gm");
            gm_ = o->addComponent<GameManager>();
            engine::GameObject* label = engine::ui::createUiObject(s, "fish");
            gm_->textXiaoyugan = label->addComponent<engine::ui::Text>("");
        });
        gm_->reloadFurnitureButtons = [this] { ++reloads_; };
    }
    engine::TestGame game_;
    GameManager* gm_ = nullptr;
    int reloads_ = 0;
};

TEST_F(Inventory, APieceArrivingUnderItsAlternativePictureNameJoinsItsEntry) {
    EXPECT_TRUE(gm_->recieveItem("221破旧纸箱猫砂盆", 1));
    // The result tells whether a new entry was made. This name is mapped to the one already held,
    // so it returns false and the counts add up: 1 + 2 = 3.
    EXPECT_FALSE(gm_->recieveItem("221破旧纸箱猫砂盆上", 2));
    ASSERT_EQ(gm_->inventory.itemsData.size(), 1u);
    EXPECT_EQ(gm_->inventory.itemsData[0], "221破旧纸箱猫砂盆");
    EXPECT_EQ(gm_->inventory.itemsNum[0], 3);
    EXPECT_EQ(gm_->returnItemName("221破旧纸箱猫砂盆上"), "221破旧纸箱猫砂盆");
    EXPECT_EQ(gm_->returnItemName("zishu"), "zishu");
}

TEST_F(Inventory, ReceivingTwiceMakesOneEntryAndRebuildsThePanel) {
    EXPECT_TRUE(gm_->recieveItem("zishu", 1));
    EXPECT_FALSE(gm_->recieveItem("zishu", 1));
    EXPECT_EQ(gm_->itemCount("zishu"), 2);
    EXPECT_EQ(gm_->inventory.itemsData.size(), 1u);
    // Both calls rebuild the panel, including the second one, which merely raised a count.
    EXPECT_EQ(reloads_, 2);
    gm_->recieveItemBackground("zishu", 1);
    gm_->recieveItemBackground("branch", 1);
    EXPECT_EQ(reloads_, 2) << "silent";
    EXPECT_EQ(gm_->itemCount("zishu"), 3);
    EXPECT_EQ(gm_->itemCount("branch"), 1);
}

TEST_F(Inventory, FishCoinsGoToTheCounterNotTheInventory) {
    gm_->xiaoyugan = 5;
    // Returns true although no entry is created: the amount goes to the counter, 5 + 20 = 25, and
    // the label follows.
    EXPECT_TRUE(gm_->recieveItem("xiaoyugan", 20));
    EXPECT_EQ(gm_->xiaoyugan, 25);
    EXPECT_EQ(gm_->textXiaoyugan->text(), "25");
    EXPECT_TRUE(gm_->inventory.itemsData.empty());
    gm_->recieveItemBackground("xiaoyugan", 5);
    EXPECT_EQ(gm_->xiaoyugan, 30);
    EXPECT_EQ(gm_->textXiaoyugan->text(), "25") << "the silent form leaves the label";
}

struct LoseCase {
    const char* what;
    int have, lose, left; // left -1: the entry is gone
};

TEST_F(Inventory, LosingItems) {
    const LoseCase cases[] = {
        {"all of it", 3, 3, -1}, {"one of three", 3, 1, 2}, {"more than there is", 2, 5, -1}};
    // Taking 5 from 2 removes the entry just as taking 3 from 3 does; a negative count is not
    // stored.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one manager, so what an earlier case left behind has to go first.
        gm_->clearData();
        gm_->recieveItemBackground("树桩茶几33", c.have);
        gm_->loseItemBackground("树桩茶几33", c.lose);
        if (c.left < 0) {
            EXPECT_TRUE(gm_->inventory.itemsData.empty());
            // Names and counts are parallel lists matched by index, so an entry must leave both
            // together.
            EXPECT_TRUE(gm_->inventory.itemsNum.empty());
        } else {
            EXPECT_EQ(gm_->itemCount("树桩茶几33"), c.left);
        }
    }
    gm_->loseItemBackground("不存在", 1);
    EXPECT_TRUE(gm_->inventory.itemsData.empty()) << "losing what is not there does nothing";
}

TEST_F(Inventory, ANameInNoCatalogueIsKeptAsItCame) {
    EXPECT_TRUE(gm_->recieveItem("嘿咻三连团3 (旧)", 1));
    EXPECT_EQ(gm_->inventory.itemsData.at(0), "嘿咻三连团3 (旧)");
}

TEST_F(Inventory, ACountReachingZeroRemovesTheEntry) {
    gm_->recieveItemBackground("zishu", 2);
    // A negative amount is accepted and subtracts: 2 - 2 = 0, which drops the entry.
    gm_->recieveItemBackground("zishu", -2);
    EXPECT_TRUE(gm_->inventory.itemsData.empty());
    gm_->recieveItemBackground("branch", 0);
    EXPECT_TRUE(gm_->inventory.itemsData.empty()) << "nothing starts an entry";
}

TEST_F(Inventory, TestCodeFillsTheInventoryWithTheWholeCatalogueAndClearEmptiesIt) {
    // An entry from before the fill. Every count is 9 afterwards, so its 1 was replaced and not
    // added to.
    gm_->recieveItemBackground("zishu", 1);
    gm_->testData();
    const auto& library = game::FurnitureLibrary::furnitureLibrary();
    ASSERT_EQ(gm_->inventory.itemsData.size(), library.size());
    EXPECT_EQ(gm_->inventory.itemsData.front(), library.front().picName);
    EXPECT_EQ(gm_->inventory.itemsData.back(), library.back().picName);
    for (int n : gm_->inventory.itemsNum)
        ASSERT_EQ(n, 9);
    // The silent receive adds nothing here; the one rebuild comes from testData().
    EXPECT_EQ(reloads_, 1);
    gm_->clearData();
    EXPECT_TRUE(gm_->inventory.itemsData.empty());
    EXPECT_TRUE(gm_->inventory.itemsNum.empty());
}

TEST_F(Inventory, LoadAndSaveShareTheRecordsLists) {
    game::GameData data;
    data.version = "0.0.9";
    // Three names against two counts. The third name has no count to pair with and is dropped on
    // loading.
    data.itemsData = std::vector<std::string>{"zishu", "branch", "树桩茶几33"};
    data.itemsNum = std::vector<int32_t>{1, 2};
    gm_->LoadData(data);
    EXPECT_EQ(gm_->version, "0.0.9");
    EXPECT_EQ(gm_->inventory.itemsData.size(), 2u) << "uneven lists are cut to the shorter";
    EXPECT_TRUE(game_.logged(engine::LogLevel::Warning, "cut to 2"));
    // Raises the loaded count from 1 to 5, so the saved record must hold the current state rather
    // than what was read.
    gm_->recieveItemBackground("zishu", 4);
    game::GameData out;
    gm_->SaveData(out);
    // The record is stamped with the running engine's version, not with the "0.0.9" it was loaded
    // with.
    EXPECT_EQ(out.version, game_.engine().version());
    EXPECT_EQ(*out.itemsData, (std::vector<std::string>{"zishu", "branch"}));
    EXPECT_EQ(*out.itemsNum, (std::vector<int32_t>{5, 2}));
    EXPECT_EQ(out.chanshiTime, data.chanshiTime) << "without its timer the record keeps its time";
}

TEST_F(Inventory, AnItemPictureIsOneHundredUnitsWideAndTheLastOfItsNameWins) {
    engine::Scene& scene = game_.scene();
    auto* pictures = scene.createGameObject("pictures")->addComponent<game::PictureManager>();
    gm_->pictureManager = pictures;
    auto first = std::make_shared<engine::Sprite>();
    first->name = "zishu";
    first->textureSize = {50, 50};
    auto second = std::make_shared<engine::Sprite>();
    second->name = "zishu";
    // The scale is 100 divided by the width: 100 / 200 = 0.5, applied to both axes to keep the
    // proportions. The first sprite, 50 wide, would have given 2, so the scale also shows which
    // one was taken.
    second->textureSize = {200, 100};
    pictures->furniturePics = {first, second};
    engine::GameObject* o = engine::ui::createUiObject(scene, "icon");
    auto* image = o->addComponent<engine::ui::Image>();
    gm_->loadUIImage(*image, "zishu");
    EXPECT_EQ(image->sprite().get(), second.get());
    EXPECT_NEAR(o->transform().localScale().x, 0.5f, 1e-5f);
    EXPECT_NEAR(o->transform().localScale().y, 0.5f, 1e-5f);
    gm_->loadUIImage(*image, "没有的图");
    EXPECT_TRUE(game_.logged(engine::LogLevel::Warning, "缺少图片：没有的图"));
}

TEST_F(Inventory, GoodsTakeTheButtonsOfTheirKind) {
    engine::Scene& scene = game_.scene();
    // Builds the children that loadGoods() fills in: a picture and a price holder with a label
    // inside. The holder starts hidden, so its being active later shows that loadGoods() turned it
    // on.
    auto button = [&](const std::string& name) {
        engine::GameObject* b = engine::ui::createUiObject(scene, name);
        engine::ui::createUiObject(scene, "Image", b)->addComponent<engine::ui::Image>();
        engine::GameObject* price = engine::ui::createUiObject(scene, "price", b);
        engine::ui::createUiObject(scene, "label", price)->addComponent<engine::ui::Text>("");
        price->SetActive(false);
        return b;
    };
    engine::GameObject* food = button("food0");
    gm_->goodsButtonFood = {food};
    gm_->goodsButtonFurniture = {button("furniture0")};
    std::vector<std::string> shown;
    // Takes the place of the picture loading and records the names, so no sprites are needed.
    gm_->setImageHandler = [&](engine::ui::Image&, const std::string& name) { shown.push_back(name); };
    // One item of another kind, one food and one unknown name. The first is left out, the second
    // takes the food button, and the third is passed over with a warning.
    gm_->goodsData = {"branch", "zishu", "没有的货"};
    gm_->loadGoods();
    EXPECT_EQ(shown, std::vector<std::string>{"zishu"}) << "only food and furniture goods are laid out";
    engine::GameObject* price = food->find("price");
    EXPECT_TRUE(price->activeSelf());
    EXPECT_EQ(price->getComponentInChildren<engine::ui::Text>(true)->text(), "10");
    EXPECT_TRUE(game_.logged(engine::LogLevel::Warning, "没有的货"));
}

} // namespace

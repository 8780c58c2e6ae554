// The economy's small screens in fixture scenes: the tabbed shop (rows, units, money types), the
// bag and box grids, the goods cards and the reel.
#include "engine/core/Scene.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/economy/Bargain.h"
#include "game/economy/FishCoinController.h"
#include "game/economy/GoodsButton.h"
#include "game/economy/PawCoinController.h"
#include "game/economy/ShopController.h"
#include "game/economy/ShopItemController.h"
#include "game/economy/ShopTabController.h"
#include "game/economy/bagManager.h"
#include "game/economy/boxManager.h"
#include "game/economy/itemButton.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
namespace ui = engine::ui;

// A count of -1 means unlimited stock; a count of 0 or more is the number of units left.
game::ShopItem good(int order, int count, int price,
                    game::ShopItem::MoneyType type = game::ShopItem::MoneyType::Fish,
                    std::string image = "goods/zishu") {
    game::ShopItem g;
    g.order = order;
    g.count = count;
    g.buyPrice = price;
    g.moneyType = type;
    // The last part of the image path is also the name under which the good is handed over:
    // goods/zishu arrives as zishu.
    g.image = std::move(image);
    return g;
}

// A tabbed shop with one tab, a card template with the children a card looks for, and the purses.
struct TabbedShop {
    engine::TestGame game;
    game::GameData data;
    game::ShopController* shop = nullptr;
    game::ShopTabController* tab = nullptr;
    GameObject* rows = nullptr;
    std::vector<game::ShopItem> bought;
    std::vector<std::string> received;

    // Two fish balances are involved: the player's in data.money, 100 by default, and the shop
    // record's 300. They differ so that a purchase taken from the wrong one is noticed.
    explicit TabbedShop(std::vector<game::ShopItem> goods, int32_t fish = 100, int32_t paw = 5) {
        data.money->fishCoin = fish;
        data.money->pawCoin = paw;
        data.shop->money->fishCoin = 300; // the record's own balance, never spent
        data.shop->furnitureList = std::move(goods);
        game.load([this](engine::Scene& s) {
            GameObject* canvas = ui::createUiObject(s, "Canvas");
            canvas->addComponent<ui::Canvas>();
            GameObject* purse = s.createGameObject("Purse");
            // Inside the callback fish and paw are the controllers. The amounts with the same
            // names were already written to the data above, and LoadData picks them up from there.
            auto* fish = purse->addComponent<game::FishCoinController>();
            auto* paw = purse->addComponent<game::PawCoinController>();
            fish->LoadData(data);
            paw->LoadData(data);
            GameObject* screen = ui::createUiObject(s, "ShopScreen", canvas);
            shop = screen->addComponent<game::ShopController>();
            shop->fishCoins = fish;
            shop->pawCoins = paw;
            shop->LoadData(data);
            shop->buyItemEvent = [this](const game::ShopItem& item) { bought.push_back(item); };
            // Returning true tells the shop that the good was accepted. The name is recorded
            // first, so the tests can compare what was delivered with what was bought.
            shop->receiveItem = [this](const std::string& name) {
                received.push_back(name);
                return true;
            };
            GameObject* tabs = ui::createUiObject(s, "Tabs", screen);
            GameObject* header = ui::createUiObject(s, "FurnitureTab", tabs);
            ui::createUiObject(s, "active", header);
            ui::createUiObject(s, "inactive", header);
            tab = header->addComponent<game::ShopTabController>();
            // This makes it the tab that is shown when the screen opens, which the tests rely on
            // to find its cards.
            tab->initActive = true;
            tab->shop = shop;
            GameObject* content = ui::createUiObject(s, "Content", screen);
            rows = ui::createUiObject(s, "Rows", content);
            tab->tabContentGO = content;
            tab->rowTemplate = GameObject::createTemplate("Row");
            tab->itemTemplate = GameObject::createTemplate("Card");
            for (const char* child :
                 {"ActiveButton", "DescriptionImage", "BuyButton", "SellButton", "Price", "Count"}) {
                // Price and Count get a text because the card writes into them. The others are
                // bare objects, so the tests call Buy() directly instead of clicking.
                GameObject* c = tab->itemTemplate->createChild(child);
                if (std::string(child) == "Price" || std::string(child) == "Count")
                    c->addComponent<ui::Text>("");
            }
            tab->itemTemplate->addComponent<game::ShopItemController>();
            shop->furnitureTabGO = tab;
        });
        // One frame lets the components start before the screen is opened.
        game.step(1);
        shop->Open(); // the tabs build their cards when the screen first shows
        game.step(2);
    }
    // Cards are laid out five to a row, so card(row, k) is good number row * 5 + k in sorted
    // order, counted from 0. Both the row and the card must exist.
    game::ShopItemController* card(size_t row, size_t k) {
        return rows->child(row)->child(k)->getComponent<game::ShopItemController>();
    }
};

// Twelve goods split into 5 + 5 + 2. They go in with orders 12 down to 1, so finding order 1 on
// the first card and 12 on the last, card(2, 1), shows that the tab sorts them itself.
TEST(TabbedShop, TwelveGoodsMakeRowsOfFiveFiveAndTwoInOrder) {
    std::vector<game::ShopItem> goods;
    for (int i = 0; i < 12; ++i)
        goods.push_back(good(12 - i, -1, 1)); // listed in reverse order
    TabbedShop t(goods);
    // The row count must hold before any single row is opened.
    ASSERT_EQ(t.rows->childCount(), 3u);
    EXPECT_EQ(t.rows->child(0)->childCount(), 5u);
    EXPECT_EQ(t.rows->child(1)->childCount(), 5u);
    EXPECT_EQ(t.rows->child(2)->childCount(), 2u);
    EXPECT_EQ(t.card(0, 0)->item->order, 1);
    EXPECT_EQ(t.card(2, 1)->item->order, 12);

    // Fewer goods than a full row still need a row of their own, and no empty one is added after
    // it.
    TabbedShop three({good(1, -1, 1), good(2, -1, 1), good(3, -1, 1)});
    EXPECT_EQ(three.rows->childCount(), 1u);
}

TEST(TabbedShop, BuyingSpendsThePlayersCoinsByMoneyTypeAndHandsTheGoodOver) {
    // One good of each kind: the last unit of a fish-coin good, an unlimited one, and one priced
    // in paw coins beyond the purse.
    TabbedShop t({good(1, 1, 40), good(2, -1, 30), good(3, 4, 10, game::ShopItem::MoneyType::Paw)});
    game::ShopItemController* last = t.card(0, 0);
    last->Active();
    last->Buy();
    // 100 - 40 leaves 60, which is exactly enough for the two purchases at 30 that follow.
    EXPECT_EQ(t.data.money->fishCoin, 60);
    EXPECT_EQ(last->item->count, 0);
    EXPECT_TRUE(last->soldOut());
    EXPECT_FALSE(last->gameObject().find("BuyButton")->activeSelf()) << "sold out";
    ASSERT_EQ(t.bought.size(), 1u);
    EXPECT_EQ(t.received, std::vector<std::string>{"zishu"}) << "what was paid for is handed over";

    game::ShopItemController* unlimited = t.card(0, 1);
    unlimited->Buy();
    unlimited->Buy();
    // Unlimited stock isn't counted down, so the marker is still -1 after two sales.
    EXPECT_EQ(unlimited->item->count, -1);
    EXPECT_EQ(t.data.money->fishCoin, 0);

    game::ShopItemController* paw = t.card(0, 2);
    paw->Buy(); // 10 paw coins, 5 in the purse
    EXPECT_EQ(paw->item->count, 4);
    EXPECT_EQ(t.data.money->pawCoin, 5);
    // One sale from the first card and two from the second. The refused one raises no event, so
    // the count stays at 3.
    EXPECT_EQ(t.bought.size(), 3u);
    EXPECT_EQ(t.received.size(), 3u) << "nothing for the refused purchase";
    EXPECT_EQ(t.data.shop->money->fishCoin, 300) << "the record's own balance is carried, not spent";
}

// A grid of `n` slots under a box or bag object.
template <class Grid> struct Slots {
    engine::TestGame game;
    Grid* grid = nullptr;
    std::vector<game::itemButton*> slots;
    std::vector<std::string> names;
    std::vector<int32_t> counts;

    // Builds n cells and registers each with the grid in the same order, so slots[i] and the
    // grid's own entry i are the same button. The parts a button draws with are wired by hand:
    // highlight, icon, count, background and button.
    explicit Slots(int n) {
        game.load([&](engine::Scene& s) {
            GameObject* canvas = ui::createUiObject(s, "Canvas");
            canvas->addComponent<ui::Canvas>();
            GameObject* root = ui::createUiObject(s, "Grid", canvas);
            grid = root->addComponent<Grid>();
            for (int i = 0; i < n; ++i) {
                GameObject* cell = ui::createUiObject(s, std::to_string(i), root);
                auto* b = cell->addComponent<game::itemButton>();
                b->m_image = ui::createUiObject(s, "Highlight", cell)->addComponent<ui::Image>();
                b->icon = ui::createUiObject(s, "Icon", cell)->addComponent<ui::Image>();
                b->m_text = ui::createUiObject(s, "Count", cell)->addComponent<ui::Text>("");
                b->bg = cell->addComponent<ui::Image>();
                b->button = cell->addComponent<ui::Button>();
                slots.push_back(b);
                grid->itemButtons.push_back(b);
            }
        });
        game.step(1);
    }
};

TEST(Box, ShowsOneSlotPerInventoryEntryAndFollowsTheInventory) {
    Slots<game::boxManager> box(12);
    // Names and counts are two lists matched by position, so a change has to be made to both
    // before the next frame reads them.
    box.names = {"a", "b", "c"};
    box.counts = {1, 2, 3};
    // The return type is spelled out so that the lambda gives a reference to the test's own list.
    // Without it the lambda would return a copy, and later changes could not be followed.
    box.grid->gm.names = [&]() -> const std::vector<std::string>& { return box.names; };
    box.grid->gm.counts = [&]() -> const std::vector<int32_t>& { return box.counts; };
    box.grid->loadItemData();
    // Three entries fill slots 0 to 2, and the remaining nine must have their icons switched off.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(box.slots[size_t(i)]->icon->gameObject().activeSelf(), i < 3) << i;
    EXPECT_EQ(box.slots[1]->m_text->text(), "2");
    box.names.push_back("d");
    box.counts.push_back(1);
    // No call to loadItemData this time: a single frame has to be enough for the box to notice the
    // fourth entry.
    box.game.step(1);
    EXPECT_TRUE(box.slots[3]->icon->gameObject().activeSelf()) << "reloaded by itself while shown";
}

TEST(Box, ClickingASlotTwiceLeavesItUnselected) {
    Slots<game::boxManager> box(6);
    // sendID works as a toggle. The highlight image stays in place and only its alpha changes, 1
    // when selected and 0 when not.
    box.slots[4]->sendID();
    EXPECT_TRUE(box.slots[4]->m_selected);
    EXPECT_FLOAT_EQ(box.slots[4]->m_image->color().a, 1);
    box.slots[4]->sendID();
    EXPECT_FALSE(box.slots[4]->m_selected);
    EXPECT_FLOAT_EQ(box.slots[4]->m_image->color().a, 0);
}

// Two slots are sold, yet the purse goes from 5 to 105: the sale brings one payment of 100 however
// many slots are chosen. The slot left unselected must stay usable.
TEST(Bag, SellingEmptiesTheSelectedSlotsPaysOnceAndMovesTheDialogue) {
    Slots<game::bagManager> bag(4);
    game::GameData data;
    data.money->fishCoin = 5;
    game::FishCoinController* purse = nullptr;
    std::vector<int> lines;
    bag.game.scene().createGameObject("Purse");
    purse = bag.game.scene().find("Purse")->addComponent<game::FishCoinController>();
    purse->LoadData(data);
    bag.grid->fishCoins = purse;
    // Stands in for the dialogue and records the line numbers it is sent: 16 after a sale and 18
    // after a refusal.
    bag.grid->m_scene2 = [&](int line) { lines.push_back(line); };
    bag.slots[0]->select();
    bag.slots[2]->select();
    bag.grid->sell();
    for (size_t i : {size_t(0), size_t(2)}) {
        EXPECT_FALSE(bag.slots[i]->m_selected);
        EXPECT_EQ(bag.slots[i]->m_text->text(), "");
        EXPECT_FALSE(bag.slots[i]->button->interactable());
    }
    EXPECT_TRUE(bag.slots[1]->button->interactable());
    EXPECT_EQ(data.money->fishCoin, 105);
    EXPECT_EQ(lines, std::vector<int>{16});
    // Declining also closes the bag, which is why the grid's own object is inactive afterwards.
    bag.grid->notSell();
    EXPECT_EQ(lines.back(), 18);
    EXPECT_FALSE(bag.grid->gameObject().activeSelf());
}

TEST(Goods, ACardSellsForItsCataloguePriceOnlyWithEnoughCoins) {
    engine::TestGame game;
    game::GameData data;
    // Enough for one purchase at 10 but not for two, so the same card can show both outcomes.
    data.money->fishCoin = 15;
    std::vector<std::string> goods{"zishu", "branch"};
    std::vector<std::string> received;
    game::GoodsButton* card = nullptr;
    game::FishCoinController* purse = nullptr;
    game.load([&](engine::Scene& s) {
        GameObject* canvas = ui::createUiObject(s, "Canvas");
        canvas->addComponent<ui::Canvas>();
        purse = s.createGameObject("Purse")->addComponent<game::FishCoinController>();
        purse->LoadData(data);
        GameObject* o = ui::createUiObject(s, "Card", canvas);
        card = o->addComponent<game::GoodsButton>();
        auto* image = ui::createUiObject(s, "Image", o)->addComponent<ui::Image>();
        auto sprite = std::make_shared<engine::Sprite>();
        // The sprite bears the same name as the entry in goods, and that name is also the one
        // expected in received.
        sprite->name = "zishu";
        image->setSprite(sprite);
        card->image = image;
        card->perchase = ui::createUiObject(s, "Confirm", o);
        card->prize = ui::createUiObject(s, "Prize", o);
        card->fishCoins = purse;
        // The card gets a pointer to the test's own list, so a sale can strike the entry out and
        // the test sees it.
        card->goodsData = [&] { return &goods; };
        card->receiveItem = [&](const std::string& n) {
            received.push_back(n);
            return true;
        };
    });
    game.step(2);
    // Buying takes two steps: pressing the card only opens the confirmation, and Perchase makes
    // the sale.
    card->buttonPressed();
    EXPECT_TRUE(card->perchase->activeSelf());
    card->Perchase(); // zishu costs 10
    EXPECT_EQ(data.money->fishCoin, 5);
    EXPECT_EQ(received, std::vector<std::string>{"zishu"});
    EXPECT_EQ(goods, std::vector<std::string>{"branch"});
    EXPECT_FALSE(card->image->gameObject().activeSelf());
    // The sale hid the picture. It is shown again so that the card looks as it did before the
    // first try, now with 5 coins against a price of 10.
    card->image->gameObject().SetActive(true);
    card->Perchase();
    EXPECT_EQ(data.money->fishCoin, 5) << "too few coins: nothing";
    EXPECT_EQ(received.size(), 1u);
}

TEST(Bargain, TheStripWrapsAndTheWindowMovesOn) {
    engine::TestGame game;
    game::Bargain* reel = nullptr;
    GameObject* strip = nullptr;
    game.load([&](engine::Scene& s) {
        strip = s.createGameObject("Strip");
        // Starting at 50 puts the strip a few frames above its lowest point, so a wrap comes
        // quickly.
        strip->transform().setLocalPosition({0, 50, 0});
        reel = s.createGameObject("Reel")->addComponent<game::Bargain>();
        reel->wheel0 = strip;
        reel->speed0 = 5;
    });
    int frames = 0;
    // The strip moves down, so a height of 100 or more can only come from a wrap. The limit of 10
    // frames keeps the loop from running forever if no wrap comes.
    while (strip->transform().localPosition().y < 100 && frames < 10) {
        game.step(1);
        ++frames;
    }
    EXPECT_LE(frames, 3) << "50 -> 45 -> 40 is below the lowest point";
    EXPECT_FLOAT_EQ(strip->transform().localPosition().y, game::Bargain::kTop);
    // One wrap moves the index on by one, and the four visible entries are then 0 to 3.
    EXPECT_EQ(reel->index0, 1);
    EXPECT_EQ(reel->indexs0, (std::array<int, 4>{0, 1, 2, 3}));
    // Once stopped, the strip must hold its height for the next three frames, wherever it was
    // standing.
    reel->stop0();
    float y = strip->transform().localPosition().y;
    game.step(3);
    EXPECT_FLOAT_EQ(strip->transform().localPosition().y, y);
}

} // namespace

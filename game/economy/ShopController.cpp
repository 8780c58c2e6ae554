/*
 * Connects the shop record, the goods cards and the two purses. listFor gives a tab its goods, a
 * pressed card reports to OnActiveItem, and OnBuyingItem runs a purchase: check, payment,
 * delivery, event. The record comes from LoadData or else from currentShop, which Start, listFor
 * and Open each try, since any of them may need it first.
 */
#include "game/economy/ShopController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GlobalVars.h"
#include "game/economy/FishCoinController.h"
#include "game/economy/PawCoinController.h"
#include "game/economy/ShopItemController.h"
#include "game/economy/ShopTabController.h"

namespace game {

namespace {

void showChoice(const engine::Ref<engine::GameObject>& button, bool active) {
    engine::GameObject* b = button.get();
    if (!b) return;
    if (engine::GameObject* on = b->find("active")) on->SetActive(active);
    if (engine::GameObject* off = b->find("inactive")) off->SetActive(!active);
}

} // namespace

void ShopController::Start() {
    if (!shop && currentShop) shop = currentShop();
    // The tabs build their cards at their own start, once the screen is first shown.
    gameObject().SetActive(false);
}

// Tabs are told apart by identity. The pointer leads into the record itself, so edits reach the
// save; fetch it again after LoadData, which may bring another record.
std::vector<ShopItem>* ShopController::listFor(const ShopTabController& tab) {
    if (!shop && currentShop) shop = currentShop();
    if (!shop) return nullptr;
    if (furnitureTabGO.get() == &tab) return &shop->furnitureList;
    if (seedTabGO.get() == &tab) return &shop->seedList;
    if (foodTabGO.get() == &tab) return &shop->foodList;
    if (fishTabGO.get() == &tab) return &shop->fishList;
    if (otherTabGO.get() == &tab) return &shop->otherList;
    return nullptr;
}

void ShopController::Update() {
    if (engine::ui::Text* t = fishCoinText.get(); t && fishCoins)
        t->setText(std::to_string(fishCoins->balance()));
    if (engine::ui::Text* t = pawCoinText.get(); t && pawCoins && pawCoins->money)
        t->setText(std::to_string(pawCoins->money->pawCoin));
}

void ShopController::Open() {
    if (!shop && currentShop) shop = currentShop();
    gameObject().SetActive(true);
}

void ShopController::Close() {
    gameObject().SetActive(false);
}

void ShopController::OnMenuClick(int menuIndex) {
    Menu chosen = menuIndex == 1 ? Menu::Sell : Menu::Buy;
    if (chosen == menu) return;
    menu = chosen;
    showChoice(buyButtonViewGO, menu == Menu::Buy);
    showChoice(sellButtonViewGO, menu == Menu::Sell);
}

int32_t ShopController::AddFishCoin(int32_t count) {
    FishCoinController* purse = fishCoins.get();
    if (!purse) return 0;
    purse->Add(count);
    return purse->balance();
}

int32_t ShopController::AddPawCoin(int32_t count) {
    PawCoinController* purse = pawCoins.get();
    if (!purse || !purse->money) return 0;
    purse->Add(count);
    return purse->money->pawCoin;
}

void ShopController::OnActiveItem(ShopItemController& card) {
    // Closing the previous card keeps the buttons of one card at a time open; the new card shows
    // its own after this call.
    if (ShopItemController* previous = activedShopItem.get(); previous && previous != &card)
        previous->Inactive();
    activedShopItem = &card;
}

bool ShopController::CheckEnoughMoneyToBuy(const ShopItem& item) const {
    switch (item.moneyType) {
    case ShopItem::MoneyType::Fish:
        return fishCoins && fishCoins->CheckPrice(item.buyPrice);
    case ShopItem::MoneyType::Paw:
        return pawCoins && pawCoins->CheckPrice(item.buyPrice);
    }
    // Reached by any other money type, which DoBuy would otherwise charge as paw coins.
    return false;
}

// Takes the price without looking at the balance, so CheckEnoughMoneyToBuy must have said yes
// first.
void ShopController::DoBuy(const ShopItem& item) {
    if (item.moneyType == ShopItem::MoneyType::Fish) {
        if (FishCoinController* purse = fishCoins.get()) purse->Minus(item.buyPrice);
    } else if (PawCoinController* purse = pawCoins.get()) {
        purse->Minus(item.buyPrice);
    }
}

bool ShopController::OnBuyingItem(const ShopItem& item) {
    if (!CheckEnoughMoneyToBuy(item)) return false;
    DoBuy(item);
    if (receiveItem) receiveItem(itemNameOf(item));
    // A copy, so a listener cannot alter the good on sale. Its count is still the one from before
    // the sale, since the card lowers it after this method returns true.
    if (buyItemEvent) buyItemEvent(GlobalVars::Utils::DeepClone(item));
    return true;
}

// "food/zishu" gives "zishu"; a path without a slash is the name itself, and one ending in a slash
// gives an empty name.
std::string ShopController::itemNameOf(const ShopItem& item) {
    size_t slash = item.image.find_last_of('/');
    return slash == std::string::npos ? item.image : item.image.substr(slash + 1);
}

void ShopController::LoadData(GameData& data) {
    if (!data.shop) data.shop = std::make_shared<Shop>();
    shop = data.shop;
}

void ShopController::SaveData(GameData& data) {
    if (shop) data.shop = shop;
}

} // namespace game

// The tabbed shop screen over a `Shop` record: five tabs (furniture, seeds, food, fish, other),
// each a grid of goods cards, bought with fish or paw coins. The coins are the player's own purse
// (`Money` through FishCoinController and PawCoinController, by the good's money type); the
// record's own `money` is carried through the save untouched. A purchase that went through hands
// the good over (receiveItem with its item name, the last part of its `image` path) and raises
// buyItemEvent with a copy of the good.
//
//   OnBuyingItem(item)   balance of item.moneyType (Fish: fish coins, Paw: paw coins)
//     >= buyPrice        the price is taken, buyItemEvent(copy), answers true
//     otherwise          nothing changes, answers false (any other money type: never affordable)
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/IDataPersistence.h"
#include "game/core/Shop.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}

namespace game {

class FishCoinController;
class PawCoinController;
class ShopItemController;
class ShopTabController;

class ShopController final : public engine::Component, public IDataPersistence {
    ENGINE_COMPONENT(ShopController)
public:
    enum class Menu { Buy = 0, Sell = 1 };

    Menu menu = Menu::Buy;
    std::shared_ptr<Shop> shop;
    engine::Ref<ShopItemController> activedShopItem;
    engine::Ref<engine::GameObject> buyButtonViewGO, sellButtonViewGO;
    engine::Ref<ShopTabController> furnitureTabGO, seedTabGO, foodTabGO, fishTabGO, otherTabGO;
    engine::Ref<engine::ui::Text> fishCoinText, pawCoinText;
    engine::Ref<FishCoinController> fishCoins;
    engine::Ref<PawCoinController> pawCoins;
    std::function<void(const ShopItem&)> buyItemEvent, sellItemEvent;
    // Puts one of a bought good into the inventory (the scene wires the house's inventory).
    std::function<bool(const std::string&)> receiveItem;
    // The record of the current save, for an Open before any was handed over.
    std::function<std::shared_ptr<Shop>()> currentShop;
    // A good's picture by its path below the screen's picture folder.
    std::function<engine::SpritePtr(const std::string&)> pictureOf;

    void Start() override;
    void Update() override;

    void Open();
    void Close();
    void OnMenuClick(int menuIndex);
    int32_t AddFishCoin(int32_t count);
    int32_t AddPawCoin(int32_t count);
    void OnActiveItem(ShopItemController& card);
    bool OnBuyingItem(const ShopItem& item);
    bool CheckEnoughMoneyToBuy(const ShopItem& item) const;
    void DoBuy(const ShopItem& item);

    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;

    // The record's list that `tab` shows (furniture, seeds, food, fish, other), or null.
    std::vector<ShopItem>* listFor(const ShopTabController& tab);

    // The item name a good hands over: the last part of its picture path.
    static std::string itemNameOf(const ShopItem& item);
};

} // namespace game

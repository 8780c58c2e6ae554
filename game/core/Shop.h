// The shop stock record of the start-up data "InitializeData/Shop" and of the save file:
// five tabs of goods and the balances the tabbed shop screen spends from.
#pragma once

#include "game/core/Guid.h"
#include "game/core/Money.h"
#include "game/core/SaveFields.h"

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace game {

struct ShopItem {
    enum class MoneyType : int32_t { Fish = 0, Paw = 1 };

    int32_t count = 0;          // units left; -1 unlimited; 0 sold out
    std::string id = newGuid(); // a file's value replaces the fresh identity on reading
    std::string image;          // picture path below the shop screen's picture folder
    std::string nameText;       // display name
    MoneyType moneyType = MoneyType::Fish;
    int32_t buyPrice = 0;
    int32_t sellPrice = 0;
    int32_t order = 0; // position within the tab, ascending

    bool operator==(const ShopItem&) const = default;

    static constexpr const char* kTypeName = "ShopItem";
    static constexpr auto fields() {
        return std::tuple{field("count", &ShopItem::count),         field("id", &ShopItem::id),
                          field("image", &ShopItem::image),         field("nameText", &ShopItem::nameText),
                          field("moneyType", &ShopItem::moneyType), field("buyPrice", &ShopItem::buyPrice),
                          field("sellPrice", &ShopItem::sellPrice), field("order", &ShopItem::order)};
    }
};

template <> struct EnumMembers<ShopItem::MoneyType> {
    static constexpr const char* kTypeName = "ShopItem.MoneyType";
    static constexpr std::array<std::pair<const char*, ShopItem::MoneyType>, 2> kMembers{
        {{"Fish", ShopItem::MoneyType::Fish}, {"Paw", ShopItem::MoneyType::Paw}}};
};

struct Shop {
    // The tabbed shop's own balances, not the save record's money. Never null after loading.
    std::shared_ptr<Money> money = std::make_shared<Money>();
    std::vector<ShopItem> furnitureList;
    std::vector<ShopItem> seedList;
    std::vector<ShopItem> foodList;
    std::vector<ShopItem> fishList;
    std::vector<ShopItem> otherList;

    static constexpr const char* kTypeName = "Shop";
    static constexpr auto fields() {
        return std::tuple{field("money", &Shop::money),       field("furnitureList", &Shop::furnitureList),
                          field("seedList", &Shop::seedList), field("foodList", &Shop::foodList),
                          field("fishList", &Shop::fishList), field("otherList", &Shop::otherList)};
    }
};

} // namespace game

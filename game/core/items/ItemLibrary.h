// The item catalogue: the fixed list of inventory items that are not furniture. Built on first
// use, never changed. Lookups compare `picName` exactly and take the first entry in list order.
#pragma once

#include "game/core/items/Item.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class ItemLibrary {
public:
    // In order: "zishu" (紫薯, food), "branch" (树枝, other).
    static const std::vector<Item>& itemLibrary();

    static const Item* returnItem(std::string_view picName);         // or null
    static const std::string& returnItemType(std::string_view name); // type1, or ""
    static const std::string& returnNameCN(std::string_view name);   // textName, or ""
    static engine::Vec3 returnOffset(std::string_view name);         // offset, or (0, 0, 0)
};

} // namespace game

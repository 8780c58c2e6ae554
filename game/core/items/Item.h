// An entry of the item catalogue: the things the inventory can hold that are not furniture
// (a purple sweet potato from the goods panel, a branch from the farm).
#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <string>

namespace game {

struct Item {
    std::string textName; // display name (Chinese)
    std::string type0;    // main kind: "food", "furniture" or "other"
    std::string type1;    // sub-kind
    int32_t price = 0;    // fish coins
    std::string picName;  // the item's name in the inventory and its picture's name
    engine::Vec3 offset;
    int32_t width = 0; // size in cells
    int32_t height = 0;

    Item() = default;
    Item(std::string textName, std::string type0, std::string type1, int32_t price, std::string picName,
         float x, float y, float z, int32_t width, int32_t height);

    bool operator==(const Item&) const = default;
};

} // namespace game

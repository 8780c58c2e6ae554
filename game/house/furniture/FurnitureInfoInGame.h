// A piece of furniture as the house would describe it while it runs: key, display name,
// position, sub-type and a flag. Kept for the record's shape only; no part of the game fills
// or reads it today.
#pragma once

#include "engine/base/Math.h"

#include <string>
#include <utility>

namespace game {

struct FurnitureInfoInGame {
    std::string name;   // catalogue key
    std::string nameCN; // display name
    engine::Vec3 furniturePosition;
    std::string furnitureType;
    bool available = false;

    FurnitureInfoInGame() = default;
    FurnitureInfoInGame(std::string name_, std::string nameCN_, engine::Vec3 furniturePosition_,
                        std::string furnitureType_, bool available_)
        : name(std::move(name_))
        , nameCN(std::move(nameCN_))
        , furniturePosition(furniturePosition_)
        , furnitureType(std::move(furnitureType_))
        , available(available_) {}
};

} // namespace game

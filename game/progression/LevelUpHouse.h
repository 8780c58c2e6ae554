// What the level-up rewards need of the house, as plain functions the scene builder wires to the
// cat roster and the storeys. Any of them may be unset (a fixture scene without cats); the reward
// is then skipped with a log line.
#pragma once

#include "engine/render/Sprite.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

struct NewCatResult {
    bool added = false;     // the cat lives in the house now
    bool newStorey = false; // the house grew a storey for it (its storeys were full)
    int storey = -1;        // the storey it lives on
};

struct LevelUpHouse {
    // Draws the next cat's name by weight; nothing once every name has been given.
    std::function<std::optional<std::string>()> nextCatName;
    // Moves the cat named so into the house (adding a storey first when the top one is full).
    std::function<NewCatResult(const std::string& name)> addCat;
    // Adds a storey above the top one, lit for the time of day; its index, or -1 when it could not.
    std::function<int()> addStorey;
    // Brings a storey into view (the camera eases there), once its reward panel is closed.
    std::function<void(int storey)> lookAtStorey;
    // The cat's picture for the panel (its skin), or null.
    std::function<engine::SpritePtr(const std::string& name)> catPicture;
};

} // namespace game

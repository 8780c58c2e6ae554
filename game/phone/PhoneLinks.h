// What the phone reaches of the house: the purse, saving, the inventory's two developer
// operations and the picture books. The scene builder fills it; an empty hook means "not in this
// scene", and every use checks.
#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>

namespace game {
class DataPersistenceManager;
}

namespace game::phone {

struct PhoneLinks {
    std::function<void(int32_t)> addFishCoins; // through the purse: its sound and the floating "+n"
    std::function<bool()> saveGame;
    std::function<void()> fillTestInventory;         // 9 of every catalogue piece, the panel rebuilt
    std::function<void()> emptyInventory;            // the inventory and the decoration panel's buttons
    std::function<void()> openLitterBook;            // shows the book over the phone and refreshes it
    std::function<void()> openStoryBook;             // the same for the story book
    engine::Ref<DataPersistenceManager> persistence; // reads and opens the slots
};

} // namespace game::phone

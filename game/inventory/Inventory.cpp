/*
 * Keeps item names and counts in two parallel lists and reports their changes to listeners. Every
 * lookup first turns the name into its canonical form, so different spellings of one furniture
 * piece meet in one entry. The receiving methods share add, while loseItemBackground does its own
 * removal. Listeners are called after the lists have changed, so they can read the new counts.
 */
#include "game/inventory/Inventory.h"

#include "engine/base/Log.h"
#include "game/house/catalogue/FurnitureLibrary.h"

#include <algorithm>
#include <iostream>

namespace game {

Inventory::Inventory(const Inventory& other)
    : itemsData(other.itemsData)
    , itemsNum(other.itemsNum) {}

// Replaces the items only: the target keeps its own listeners, purse and log, and its listeners
// are not told.
Inventory& Inventory::operator=(const Inventory& other) {
    itemsData = other.itemsData;
    itemsNum = other.itemsNum;
    return *this;
}

void Inventory::warn(const std::string& message) const {
    if (log_)
        log_->warning(message);
    else
        std::cerr << message << '\n';
}

void Inventory::addListener(Listener listener) {
    if (listener) listeners_.push_back(std::move(listener));
}

// A listener must not add another one during this loop, since growing the vector would invalidate
// the iteration.
void Inventory::tell(const InventoryChange& change) const {
    for (const Listener& listener : listeners_)
        listener(change);
}

std::string Inventory::returnItemName(std::string_view name) {
    return FurnitureLibrary::canonicalItemName(name);
}

int32_t Inventory::itemCount(std::string_view name) const {
    std::string n = returnItemName(name);
    auto it = std::find(itemsData.begin(), itemsData.end(), n);
    if (it == itemsData.end()) return 0;
    size_t i = size_t(it - itemsData.begin());
    // A name without a matching count, as when the count list is shorter, reads as 0.
    return i < itemsNum.size() ? itemsNum[i] : 0;
}

bool Inventory::add(const std::string& name, int32_t num, bool quiet) {
    std::string n = returnItemName(name);
    auto it = std::find(itemsData.begin(), itemsData.end(), n);
    if (it != itemsData.end()) {
        size_t i = size_t(it - itemsData.begin());
        // Pads a short count list with zeros, so the index is valid and both lists line up again.
        if (i >= itemsNum.size()) itemsNum.resize(itemsData.size(), 0);
        itemsNum[i] += num;
        if (itemsNum[i] <= 0) {
            // Both erasures use the same index; dropping only one would shift every later count
            // onto the wrong name.
            itemsData.erase(itemsData.begin() + long(i));
            itemsNum.erase(itemsNum.begin() + long(i));
        }
        tell({n, num, quiet});
        return false;
    }
    if (n == kFishCoins) {
        if (!fishCoins) {
            warn("Inventory: no fish-coin purse; " + std::to_string(num) + " fish coins are lost");
            return false;
        }
        // Listeners hear nothing here, because the lists stay as they are.
        fishCoins(num, quiet);
        return true;
    }
    if (num <= 0) {
        warn("Inventory: " + std::to_string(num) + " of \"" + n + "\" cannot start an inventory entry");
        return false;
    }
    itemsData.push_back(n);
    itemsNum.push_back(num);
    tell({n, num, quiet});
    return true;
}

bool Inventory::recieveItem(const std::string& name, int32_t num) {
    return add(name, num, false);
}

void Inventory::recieveItemBackground(const std::string& name, int32_t num) {
    add(name, num, true);
}

void Inventory::loseItemBackground(const std::string& name, int32_t num) {
    std::string n = returnItemName(name);
    auto it = std::find(itemsData.begin(), itemsData.end(), n);
    if (it == itemsData.end()) return;
    size_t i = size_t(it - itemsData.begin());
    int32_t taken = num;
    if (i < itemsNum.size() && num < itemsNum[i]) {
        itemsNum[i] -= num;
    } else {
        // Asked for at least the whole count, it takes only what is there: losing 5 of 2 removes
        // the entry and reports -2, while losing 2 of 5 leaves 3.
        taken = i < itemsNum.size() ? itemsNum[i] : 0;
        itemsData.erase(itemsData.begin() + long(i));
        if (i < itemsNum.size()) itemsNum.erase(itemsNum.begin() + long(i));
    }
    tell({n, -taken, true});
}

} // namespace game

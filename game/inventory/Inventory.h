// The player's inventory: two parallel lists, item names (each at most once, furniture under its
// catalogue key) and counts, as the save keeps them. An entry whose count would reach 0 or less
// leaves both lists. The fish-coin name "xiaoyugan" never becomes an entry: it goes to the
// fish-coin purse (fishCoins) instead.
//
// Whoever shows the inventory listens for changes (addListener): every change of the lists is
// told, with `quiet` set for the background ones (recieveItemBackground, loseItemBackground),
// which the panels need not redraw for at once.
//
// A copy holds the same items but no listeners, no purse and no log: its owner wires it anew.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}

namespace game {

struct InventoryChange {
    std::string name; // canonical name
    int32_t delta = 0;
    bool quiet = false; // a background change
};

class Inventory {
public:
    static constexpr std::string_view kFishCoins = "xiaoyugan";
    using Listener = std::function<void(const InventoryChange&)>;

    std::vector<std::string> itemsData; // names ...
    std::vector<int32_t> itemsNum;      // ... and counts, parallel
    // Where "xiaoyugan" goes: `num` fish coins, `quiet` for a background change.
    std::function<void(int32_t num, bool quiet)> fishCoins;

    Inventory() = default;
    Inventory(const Inventory& other);
    Inventory& operator=(const Inventory& other);
    Inventory(Inventory&&) = default;
    Inventory& operator=(Inventory&&) = default;
    ~Inventory() = default;

    void addListener(Listener listener);
    // Where warnings go (the owner's engine log); standard error until set.
    void setLog(engine::Log* log) { log_ = log; }

    // The name an item is kept under: a furniture piece's catalogue key, else the name itself.
    static std::string returnItemName(std::string_view name);
    // Adds `num` of `name`; true when a new entry was made or fish coins were added.
    bool recieveItem(const std::string& name, int32_t num);
    // The same, as a background change.
    void recieveItemBackground(const std::string& name, int32_t num);
    // Takes `num` of `name` away; the entry goes when that is all of it. Nothing when absent.
    void loseItemBackground(const std::string& name, int32_t num);
    // The count of `name` (after canonical naming), 0 when absent.
    int32_t itemCount(std::string_view name) const;

private:
    bool add(const std::string& name, int32_t num, bool quiet);
    void tell(const InventoryChange& change) const;
    void warn(const std::string& message) const;
    std::vector<Listener> listeners_;
    engine::Log* log_ = nullptr;
};

} // namespace game

/*
 * Sorts the catalogue into pools, draws a stock from them and converts a stock to and from the
 * flat list of names that is saved. The same type tests decide what enters a pool and what a saved
 * name may be, so a drawn stock passes the check when it is read back against the same catalogue.
 * Unfilled or refused places become kSoldOut, which keeps the lists at their fixed lengths.
 */
#include "game/economy/ShopStock.h"

#include "engine/base/Log.h"
#include "engine/core/Random.h"
#include "game/house/catalogue/FurnitureCatalogue.h"
#include "game/house/catalogue/FurnitureItem.h"

#include <algorithm>
#include <unordered_set>

namespace game::shop_stock {

namespace {

bool onFloor(const FurnitureItem& e) {
    return e.type0 == furniture::kOnFloor || e.type0 == furniture::kCarpet;
}
bool onWall(const FurnitureItem& e) {
    return e.type0 == furniture::kOnWall;
}
bool isWallpaper(const FurnitureItem& e) {
    return e.type1 == furniture::kWallpaperType;
}
bool isFloorboard(const FurnitureItem& e) {
    return e.type1 == furniture::kFloorboardType;
}

// Up to `slots` distinct names accepted by `eligible`, picked uniformly from `pool` (repeats in
// the pool weigh more, as a repeated name is more often picked). Fewer when the pool runs out.
std::vector<std::string> drawDistinct(const std::vector<std::string>& pool, size_t slots,
                                      engine::Random& random, const auto& eligible) {
    // The views point into the strings of `pool`, which must stay unchanged during the draw. As a
    // set it counts a repeated name once.
    std::unordered_set<std::string_view> candidates;
    for (const std::string& name : pool)
        if (eligible(name)) candidates.insert(name);
    // Keeps the loop below finite: it never waits for more names than exist. With three eligible
    // names and five slots it draws three, and the resize adds two sold-out entries. With none,
    // range is not called at all.
    size_t wanted = std::min(slots, candidates.size());
    std::vector<std::string> chosen;
    while (chosen.size() < wanted) {
        // Drawn from the full pool and rejected if unfit or already chosen, which is how repeats
        // in the pool keep their weight.
        const std::string& name = pool[size_t(random.range(0, int(pool.size())))];
        if (!candidates.count(name)) continue;
        if (std::find(chosen.begin(), chosen.end(), name) != chosen.end()) continue;
        chosen.push_back(name);
    }
    chosen.resize(slots, std::string(kSoldOut));
    return chosen;
}

std::string drawOne(const std::vector<std::string>& pool, engine::Random& random) {
    if (pool.empty()) return std::string(kSoldOut);
    return pool[size_t(random.range(0, int(pool.size())))];
}

} // namespace

// The tests are independent, since two look at the first type and two at the second; an entry may
// enter more than one pool.
Pools poolsOf(const FurnitureCatalogue& catalogue) {
    Pools p;
    for (const FurnitureItem& e : catalogue.furnitureLibrary()) {
        if (onFloor(e)) p.floor.push_back(e.picName);
        if (onWall(e)) p.wall.push_back(e.picName);
        if (isWallpaper(e)) p.wallpapers.push_back(e.picName);
        if (isFloorboard(e)) p.floorBoards.push_back(e.picName);
    }
    return p;
}

std::vector<std::string> Stock::names() const {
    std::vector<std::string> out{wallpaper, floorboard};
    out.insert(out.end(), floor.begin(), floor.end());
    out.insert(out.end(), wall.begin(), wall.end());
    return out;
}

std::optional<Stock> Stock::fromNames(const std::vector<std::string>& names,
                                      const FurnitureCatalogue& catalogue, engine::Log* log) {
    if (names.size() != kLength) {
        // An empty list is the normal state before the first draw and gets no warning.
        if (!names.empty() && log)
            log->warning("ShopManager: the saved stock holds " + std::to_string(names.size()) +
                         " names instead of 14; a new stock is drawn");
        return std::nullopt;
    }
    auto checked = [&](const std::string& name, bool (*fits)(const FurnitureItem&)) {
        // Let through before the lookup, as the mark is not a piece to be found in the catalogue.
        if (name == kSoldOut) return name;
        const FurnitureItem* e = catalogue.returnFurnitureItem(name);
        if (e && fits(*e)) return name;
        if (log)
            log->warning("ShopManager: \"" + name + "\" cannot be on that shelf; the slot shows sold out");
        return std::string(kSoldOut);
    };
    Stock s;
    s.wallpaper = checked(names[0], isWallpaper);
    s.floorboard = checked(names[1], isFloorboard);
    for (size_t i = 0; i < kFloorSlots; ++i)
        s.floor.push_back(checked(names[2 + i], onFloor));
    // The wall names follow the two single entries and five floor pieces, so they are names[7] to
    // names[13].
    for (size_t i = 0; i < kWallSlots; ++i)
        s.wall.push_back(checked(names[2 + kFloorSlots + i], onWall));
    return s;
}

Stock draw(const Pools& pools, const FurnitureCatalogue& catalogue, engine::Random& random) {
    Stock s;
    // The cost type is tested at the draw and not in poolsOf, so fromNames accepts a saved floor
    // piece whatever its cost type.
    s.floor = drawDistinct(pools.floor, kFloorSlots, random, [&](const std::string& name) {
        return catalogue.returnFurnitureCostType(name) != 0;
    });
    s.wall = drawDistinct(pools.wall, kWallSlots, random, [](const std::string&) { return true; });
    s.wallpaper = drawOne(pools.wallpapers, random);
    s.floorboard = drawOne(pools.floorBoards, random);
    return s;
}

// Returns std::string::npos when no slot matches, so test for it before using the result as an
// index.
size_t slotOf(const std::vector<std::string>& slots, std::string_view name) {
    auto it = std::find(slots.begin(), slots.end(), name);
    return it == slots.end() ? std::string::npos : size_t(it - slots.begin());
}

} // namespace game::shop_stock

// The furniture shop's stock: fourteen catalogue names, drawn at random from four pools and kept
// in the save record as `shopFurnitureNames`.
//
//   index   0           1            2..6                7..13
//   holds   wallpaper   floorboard   five floor pieces   seven wall pieces
//
// An entry is a catalogue key, or "sold out" once its piece was bought (wallpapers and floorboards
// stay on sale). Pools keep catalogue order:
//   floor       first type "furnitureOnFloor" or "地毯"; drawn only when its cost type is not 0
//   wall        first type "furnitureOnWall"
//   wallpaper   second type "壁纸"
//   floorboard  second type "地板"
// A pool with fewer distinct eligible names than slots fills what it can; the other slots are
// "sold out" (nothing on the shelf), so the draw always ends.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
class Random;
} // namespace engine

namespace game {

class FurnitureCatalogue;

namespace shop_stock {

inline constexpr std::string_view kSoldOut = "sold out";
inline constexpr size_t kFloorSlots = 5;
inline constexpr size_t kWallSlots = 7;
inline constexpr size_t kLength = 2 + kFloorSlots + kWallSlots;

struct Pools {
    std::vector<std::string> floor, wall, wallpapers, floorBoards;
};

Pools poolsOf(const FurnitureCatalogue& catalogue);

struct Stock {
    std::string wallpaper, floorboard;
    std::vector<std::string> floor, wall; // kFloorSlots and kWallSlots entries

    // [wallpaper, floorboard, floor..., wall...]
    std::vector<std::string> names() const;
    // The stock a saved list describes. Empty for an empty list (nothing drawn yet) or one of
    // another length; an entry that is not a key of its slot's pool (unknown, or of another
    // kind) becomes "sold out", with a warning naming it.
    static std::optional<Stock> fromNames(const std::vector<std::string>& names,
                                          const FurnitureCatalogue& catalogue, engine::Log* log);
};

// A new stock: distinct floor and wall names, uniformly from their pools.
Stock draw(const Pools& pools, const FurnitureCatalogue& catalogue, engine::Random& random);

// Which slot of the floor or wall list holds `name` (first match), or npos.
size_t slotOf(const std::vector<std::string>& slots, std::string_view name);

} // namespace shop_stock
} // namespace game

// The tags the house's placement and selection rules test, matched exactly.
#pragma once

#include <string_view>

namespace game::tags {

inline constexpr std::string_view kFloor = "floor";         // a cell of a floor grid
inline constexpr std::string_view kWall = "wall";           // a cell of a left-wall grid
inline constexpr std::string_view kRightWall = "rightWall"; // a cell of a right-wall grid
inline constexpr std::string_view kBlanket = "blanket";     // an eye of a placed carpet
inline constexpr std::string_view kFurniture = "furniture"; // an eye (or tap collider) of a placed piece
inline constexpr std::string_view kFurnitureOnTable = "furnitureOnTable"; // ... of a piece on a table
inline constexpr std::string_view kTable = "table";                       // a table-surface eye
inline constexpr std::string_view kWallpaper = "wallpaper";               // a wall picture slot
inline constexpr std::string_view kFloorBoard = "floorBoard";             // a storey's floor surface slot

// The `itemType` of a cat's sorting record (not a tag).
inline constexpr std::string_view kCatItemType = "cat";

} // namespace game::tags

// One entry of the furniture catalogue: a piece of furniture, a wallpaper, a floorboard or a
// carpet, as the shop sells it and the house places it. Entries are built once, when the
// catalogue is loaded, and handed out as const references afterwards; nobody changes them.
//
// The key is `picName`: it names the piece in the inventory, the shop, the save file and the
// sprite bundle. Field names are the ones the save data, the shop and the art already use,
// spellings included (`discribe`).
#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// The placement classes (`type0`) and the sub-types (`type1`) that the game's rules test by
// literal. Texts are matched exactly.
namespace furniture {
inline constexpr std::string_view kWallpaper = "wallpaper";
inline constexpr std::string_view kFloorboard = "floorboard";
inline constexpr std::string_view kOnFloor = "furnitureOnFloor";
inline constexpr std::string_view kOnWall = "furnitureOnWall";
inline constexpr std::string_view kCarpet = "地毯"; // also the carpets' sub-type

inline constexpr std::string_view kLitterBox = "toilet";
inline constexpr std::string_view kWallLamp = "壁灯";
inline constexpr std::string_view kFloorLamp = "地面灯具";
inline constexpr std::string_view kWindow = "窗户";
inline constexpr std::string_view kWallpaperType = "壁纸";
inline constexpr std::string_view kFloorboardType = "地板";

// `tableHeight` of a small piece that may stand on the floor or on a table-like surface.
inline constexpr float kStandsOnTables = -1.0f;
} // namespace furniture

struct FurnitureItem {
    std::string textName;            // display name (Chinese); several colour variants share one
    std::string type0;               // placement class, one of the furniture::k* classes above
    std::string type1;               // sub-type: the decoration panel's tab, lamps, litter boxes
    int32_t price = 0;               // fish coins
    std::string picName;             // the key, unique over the catalogue
    std::string picName0;            // main sprite of the placed piece when not empty (else picName)
    std::string picName1;            // optional second layer
    std::string picName2;            // optional third layer; a window's mask
    engine::Vec3 offset;             // local position of the main layer
    engine::Vec3 offset1;            // local position of the picName1 layer
    engine::Vec3 offset2;            // local position of the picName2 layer or mask
    int32_t width = 0;               // footprint in cells along the first grid axis
    int32_t height = 0;              // footprint in cells along the second grid axis
    std::string discribe;            // description (Chinese), shown character for character
    engine::Vec3 lightOffset;        // lamps: the point light's position from the light anchor
    float pointLightOuterRadius = 0; // lamps: the light is scaled to (radius, radius, 1)
    engine::Color lightColor = engine::Color::clear(); // lamps: the light's colour
    float tableHeight = 0; // > 0: a surface at that height; -1: may stand on one; 0: neither
    int32_t cost = 0;      // 1: may be drawn into the shop's floor stock; 0: never

    FurnitureItem() = default;

    // The four ways an entry is made. All take the first fifteen values in this order (which
    // is not the field order); lamps add their light, table-like and stand-on-table pieces
    // their table height. The colour text is six hexadecimal digits, see returnColor.
    FurnitureItem(int32_t cost, std::string textName, std::string type0, std::string type1, int32_t price,
                  std::string picName, std::string picName0, engine::Vec3 offset, engine::Vec3 offset1,
                  std::string picName1, std::string picName2, engine::Vec3 offset2, int32_t width,
                  int32_t height, std::string discribe);
    FurnitureItem(int32_t cost, std::string textName, std::string type0, std::string type1, int32_t price,
                  std::string picName, std::string picName0, engine::Vec3 offset, engine::Vec3 offset1,
                  std::string picName1, std::string picName2, engine::Vec3 offset2, int32_t width,
                  int32_t height, std::string discribe, engine::Vec3 lightOffset, float pointLightOuterRadius,
                  std::string_view lightColor);
    FurnitureItem(int32_t cost, std::string textName, std::string type0, std::string type1, int32_t price,
                  std::string picName, std::string picName0, engine::Vec3 offset, engine::Vec3 offset1,
                  std::string picName1, std::string picName2, engine::Vec3 offset2, int32_t width,
                  int32_t height, std::string discribe, float tableHeight);
    FurnitureItem(int32_t cost, std::string textName, std::string type0, std::string type1, int32_t price,
                  std::string picName, std::string picName0, engine::Vec3 offset, engine::Vec3 offset1,
                  std::string picName1, std::string picName2, engine::Vec3 offset2, int32_t width,
                  int32_t height, std::string discribe, engine::Vec3 lightOffset, float pointLightOuterRadius,
                  std::string_view lightColor, float tableHeight);

    // A lamp's colour text as a colour: "#" + text read as an HTML colour, so "RGB", "RGBA",
    // "RRGGBB" or "RRGGBBAA" hexadecimal digits in either case (alpha 1 when not given).
    // Anything else gives opaque white, so a mistyped lamp still lights the room.
    static engine::Color returnColor(std::string_view text);

    // True for the sub-types that carry a 2D light (wall lamps and floor lamps).
    bool isLamp() const { return type1 == furniture::kWallLamp || type1 == furniture::kFloorLamp; }

    bool operator==(const FurnitureItem&) const = default;
};

} // namespace game

// The record of a new game: a fresh GameData with the shop of "InitializeData/Shop" and the
// cat records of "InitializeData/Cats" from the game's read-only resources, and the music and
// sound volumes at 1 so a new game does not start muted. It is a whole first slot as the house
// would save it: the first cat in the roster, the 100 fish coins a new player starts with and an
// empty achievement list, so the menu's 继续游戏 reads it right before the house ever saved. A missing or
// unreadable start-up file is logged as an error and leaves its member null (repairAfterLoad then empties
// it): the game still starts.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class Log;
class Resources;
} // namespace engine

namespace game {

struct GameData;

inline constexpr const char* kStartShopResource = "InitializeData/Shop";
inline constexpr const char* kStartCatsResource = "InitializeData/Cats";
// The cat every house starts with, and the fish coins a new player has to spend.
inline constexpr std::string_view kFirstCatName = "大招";
inline constexpr int32_t kStartFishCoins = 100;

// What each picture slot of a new storey shows (left wall, right wall, two spare slots, floor):
// plain walls and the default floorboard, so a storey is a room and not a bare frame.
inline constexpr std::array<std::string_view, 5> kNewStoreySlots{"Lorrimay-纯色壁纸", "Lorrimay-纯色壁纸", "",
                                                                 "", "默认地板"};

std::shared_ptr<GameData> makeNewGameRecord(const engine::Resources* resources, engine::Log* log);

} // namespace game

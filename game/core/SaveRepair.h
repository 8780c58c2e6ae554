// Makes a loaded (or new) record safe for the participants: an old or hand-edited file may
// hold null or uneven lists, and every participant uses the record's lists directly.
//
// - null lists become empty ones (quests excepted: null means no quests saved yet), a null shop an empty
//   Shop, a null money (the record's or the shop's) a new Money with zero balances;
// - itemsData and itemsNum are cut to the shorter of the two, as each count belongs to the
//   name at its position;
// - an inventory entry with a count of 0 or less is left out (the inventory never holds one);
// - a volume outside 0..1 is moved to the nearer end (a NaN to 1);
// - a shop stock list that is neither empty nor 14 long is emptied, so it is drawn anew.
//
// Each repair is logged as a warning naming the member, so a damaged file can be traced.
#pragma once

#include <cstddef>

namespace engine {
class Log;
}

namespace game {

struct GameData;

// The length of a drawn furniture-shop stock: wallpaper, floorboard, 5 floor and 7 wall pieces.
inline constexpr size_t kShopStockLength = 14;

// Returns how many repairs were made.
int repairAfterLoad(GameData& data, engine::Log* log);

} // namespace game

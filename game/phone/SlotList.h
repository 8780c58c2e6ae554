// The phone's list of save slots, read from the slot folder each time the page opens.
//
// Order: newest first. A slot's name is the device's local time of its save
// ("yyyy-MM-dd_HH-mm-ss"), so name order is the order the game itself reads slots in (the
// newest is the one a start without "SavedFileName" opens) and the order their labels show.
//
// At most kMaxSaveSlots are kept: beyond that the oldest go, one by one, each logged
// "Deleted old save file: <name>" (or "Failed to delete file <name>: <reason>", and the list is
// still built). The slot that "SavedFileName" names is never deleted, however old it is.
// A missing folder is created ("Created directory: <path>") and lists nothing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}
namespace game {
struct GameData;
}

namespace game::phone {

std::vector<std::string> listSlotsNewestFirst(const std::filesystem::path& folder, std::string_view current,
                                              engine::Log* log);

// What a slot's button says: "2024年5月1日 11:00:00" for "2024-05-01_11-00-00".
std::string slotLabel(std::string_view slotName);

// The line under a slot's time, from its record: "小鱼干 860 · 家具 12 件"; for a slot that
// cannot be read (null), "这个存档读不出来".
std::string slotSummary(const GameData* record);

} // namespace game::phone

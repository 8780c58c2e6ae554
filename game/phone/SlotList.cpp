/*
 * Lists a folder's save slots for display and words what each button says. Listing also tidies: it
 * creates a folder that is absent and deletes surplus files, so calling it can change the disk.
 * Names stay oldest first while files are deleted and are turned round only at the end. The two
 * text functions touch no files.
 */
#include "game/phone/SlotList.h"

#include "engine/base/Log.h"
#include "engine/storage/DataFiles.h"
#include "game/core/GameData.h"
#include "game/core/Money.h"
#include "game/core/SaveSlots.h"

#include <algorithm>
#include <charconv>

namespace game::phone {

namespace {

std::vector<std::string> slotNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& file : listSlotFiles(folder))
        names.push_back(file.filename().string());
    return names; // oldest first
}

// Leading zeros vanish ("05" gives 5), and v stays 0 where no digits are found. The caller must
// make sure that pos + count lies within s.
int numberAt(std::string_view s, size_t pos, size_t count) {
    int v = 0;
    std::from_chars(s.data() + pos, s.data() + pos + count, v);
    return v;
}

} // namespace

std::vector<std::string> listSlotsNewestFirst(const std::filesystem::path& folder, std::string_view current,
                                              engine::Log* log) {
    if (!engine::files::isFolder(folder)) {
        if (auto made = engine::files::createFolder(folder); !made) {
            if (log) log->error("Save slots: " + made.error);
        } else if (log) {
            log->info("Created directory: " + folder.string());
        }
        return {};
    }
    std::vector<std::string> names = slotNames(folder);
    if (names.size() > kMaxSaveSlots) {
        size_t excess = names.size() - kMaxSaveSlots;
        for (size_t i = 0; i < names.size() && excess > 0; ++i) {
            // Skipping leaves the excess as it was, so the next oldest slot goes in this one's
            // place.
            if (names[i] == current) continue; // the slot the game reads next stays
            // Counted before the outcome is known: a file that cannot be removed uses up its turn,
            // and no newer slot is deleted to make up for it.
            --excess;
            if (auto removed = engine::files::removeFile(folder / names[i]); !removed) {
                if (log) log->error("Failed to delete file " + names[i] + ": " + removed.error);
            } else if (log) {
                log->info("Deleted old save file: " + names[i]);
            }
        }
        // Read from disk again, so a file whose deletion failed is still listed.
        names = slotNames(folder);
    }
    std::reverse(names.begin(), names.end());
    return names;
}

std::string slotLabel(std::string_view name) {
    // The fixed offsets below fit only a slot name; another name is shown as it is.
    if (!isSlotName(name)) return std::string(name);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d年%d月%d日 %.2s:%.2s:%.2s", numberAt(name, 0, 4), numberAt(name, 5, 2),
                  numberAt(name, 8, 2), name.data() + 11, name.data() + 14, name.data() + 17);
    return buf;
}

std::string slotSummary(const GameData* record) {
    if (!record) return "这个存档读不出来";
    int32_t coins = record->money ? record->money->fishCoin : 0;
    size_t pieces = record->furnitureInfos ? record->furnitureInfos->size() : 0;
    return "小鱼干 " + std::to_string(coins) + " · 家具 " + std::to_string(pieces) + " 件";
}

} // namespace game::phone

#include "game/core/SaveRepair.h"

#include "engine/base/Log.h"
#include "game/core/GameData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

namespace {

template <class T>
void emptyIfNull(std::optional<std::vector<T>>& list, const char* member, engine::Log* log, int& repairs) {
    if (list) return;
    list.emplace();
    ++repairs;
    if (log) log->warning(std::string("Save record: \"") + member + "\" was null; using an empty list.");
}

// Volumes are 0..1. Beyond either end the nearer end is what the player most likely meant; a
// value that is no number at all gets the new game's full volume.
template <class Warn> void repairVolume(float& volume, const char* member, Warn& warn) {
    if (volume >= 0.0f && volume <= 1.0f) return;
    float repaired = std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f);
    char was[32];
    std::snprintf(was, sizeof was, "%g", static_cast<double>(volume));
    warn(std::string("\"") + member + "\" is " + was + ", outside 0 to 1; using " +
         (repaired == 0.0f ? "0" : "1") + ".");
    volume = repaired;
}

} // namespace

int repairAfterLoad(GameData& data, engine::Log* log) {
    int repairs = 0;
    auto warn = [&](const std::string& text) {
        ++repairs;
        if (log) log->warning("Save record: " + text);
    };
    // A new game without start-up cats also lands here; the warning says so plainly.
    emptyIfNull(data.catInfos, "catInfos", log, repairs);
    emptyIfNull(data.catNames, "catNames", log, repairs);
    emptyIfNull(data.furnitureInfos, "furnitureInfos", log, repairs);
    emptyIfNull(data.wallpaperNames, "wallpaperNames", log, repairs);
    emptyIfNull(data.itemsData, "itemsData", log, repairs);
    emptyIfNull(data.itemsNum, "itemsNum", log, repairs);
    emptyIfNull(data.shopFurnitureNames, "shopFurnitureNames", log, repairs);
    emptyIfNull(data.achievements, "achievements", log, repairs);
    emptyIfNull(data.shitPicBooks, "shitPicBooks", log, repairs);

    if (data.itemsData->size() != data.itemsNum->size()) {
        size_t n = std::min(data.itemsData->size(), data.itemsNum->size());
        warn("\"itemsData\" holds " + std::to_string(data.itemsData->size()) + " names but \"itemsNum\" " +
             std::to_string(data.itemsNum->size()) + " counts; keeping the first " + std::to_string(n) + ".");
        data.itemsData->resize(n);
        data.itemsNum->resize(n);
    }
    // Every entry holds at least one: an entry whose count would drop to 0 leaves the list, so
    // a count of 0 or less can only come from an edited or damaged file, and shows as "-5".
    for (size_t i = 0; i < data.itemsNum->size();) {
        int32_t count = (*data.itemsNum)[i];
        if (count > 0) {
            ++i;
            continue;
        }
        warn("the inventory holds " + std::to_string(count) + " of \"" + (*data.itemsData)[i] +
             "\"; the entry is left out, as an item the player has none of.");
        data.itemsData->erase(data.itemsData->begin() + static_cast<std::ptrdiff_t>(i));
        data.itemsNum->erase(data.itemsNum->begin() + static_cast<std::ptrdiff_t>(i));
    }
    repairVolume(data.bgmVolume, "bgmVolume", warn);
    repairVolume(data.soundVolume, "soundVolume", warn);
    if (!data.shopFurnitureNames->empty() && data.shopFurnitureNames->size() != kShopStockLength) {
        warn("\"shopFurnitureNames\" holds " + std::to_string(data.shopFurnitureNames->size()) +
             " entries instead of 14; the shop stock will be drawn anew.");
        data.shopFurnitureNames->clear();
    }
    if (!data.shop) {
        data.shop = std::make_shared<Shop>();
        warn("\"shop\" was null; using an empty shop.");
    }
    if (!data.shop->money) {
        data.shop->money = std::make_shared<Money>();
        warn("\"shop.money\" was null; using zero balances.");
    }
    if (!data.money) {
        data.money = std::make_shared<Money>();
        warn("\"money\" was null; using zero balances.");
    }
    return repairs;
}

} // namespace game

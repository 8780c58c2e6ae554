#include "game/core/SaveRepair.h"

#include "engine/base/Log.h"
#include "game/core/GameData.h"

namespace game {

namespace {

template <class T>
void emptyIfNull(std::optional<std::vector<T>>& list, const char* member, engine::Log* log, int& repairs) {
    if (list) return;
    list.emplace();
    ++repairs;
    if (log) log->warning(std::string("Save record: \"") + member + "\" was null; using an empty list.");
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

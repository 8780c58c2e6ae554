#include "game/core/NewGameRecord.h"

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"
#include "game/core/GameData.h"
#include "game/core/SaveJson.h"

#include <string_view>

namespace game {

namespace {

// Reads one start-up resource into `out`; false (logged) when it is missing or broken.
template <class T>
bool readStartUpData(const engine::Resources* resources, const char* path, T& out, engine::Log* log) {
    auto text = resources ? resources->readText(path) : std::nullopt;
    if (!text) {
        if (log) log->error(std::string("Start-up data \"") + path + "\" is missing.");
        return false;
    }
    try {
        savejson::fromText(*text, out);
        return true;
    } catch (const std::exception& e) {
        if (log) log->error(std::string("Start-up data \"") + path + "\" cannot be read: " + e.what());
        return false;
    }
}

} // namespace

namespace {
constexpr int kNewGameStoreys = 2;
} // namespace

std::shared_ptr<GameData> makeNewGameRecord(const engine::Resources* resources, engine::Log* log) {
    auto data = std::make_shared<GameData>();
    data->bgmVolume = 1;
    data->soundVolume = 1;
    // No litter drawn yet: the first scoop draws its three kinds by weight like every other.
    data->shitQuality0 = data->shitQuality1 = data->shitQuality2 = -1;
    // A new house is not a bare frame: plain walls and the default floorboard on both storeys,
    // slot by slot (left wall, right wall, two spare slots, floor). Emptying a storey hands them
    // to the player like any other picture.
    data->wallpaperNames = std::vector<std::string>();
    for (int storey = 0; storey < kNewGameStoreys; ++storey)
        for (std::string_view key : kNewStoreySlots)
            data->wallpaperNames->emplace_back(key);

    data->catNames = std::vector<std::string>{std::string(kFirstCatName)};
    data->money->fishCoin = kStartFishCoins;
    data->achievements = std::vector<Achievement>{};

    auto shop = std::make_shared<Shop>();
    data->shop = readStartUpData(resources, kStartShopResource, *shop, log) ? shop : nullptr;

    std::vector<CatInfo> cats;
    if (readStartUpData(resources, kStartCatsResource, cats, log)) data->catInfos = std::move(cats);
    return data;
}

} // namespace game

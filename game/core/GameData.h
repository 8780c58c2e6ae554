// The save record: one instance is the whole state of one saved game. Its 22 fields in
// declaration order are the members of the save file in that order; players' files rely on
// both the order and the names, so neither may change.
//
// Lists that a new record holds as "null" are std::optional without a value and are written
// as JSON null; after loading, the persistence manager replaces null lists with empty ones
// (see repairAfterLoad in DataPersistenceManager.h) so participants can use them directly.
// `shop` and `money` are shared objects: participants keep the pointers and change them in
// place. Copying a GameData shares them; use GlobalVars::Utils::DeepClone for a real copy.
#pragma once

#include "engine/core/DateTime.h"
#include "game/core/Achievement.h"
#include "game/core/CatInfo.h"
#include "game/core/DateText.h"
#include "game/core/FurnitureInfo.h"
#include "game/core/GlobalVars.h"
#include "game/core/Money.h"
#include "game/core/SaveFields.h"
#include "game/core/Shop.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace game {

struct GameData {
    GlobalVars::GameProgress gameProgress = GlobalVars::GameProgress::Start;
    std::optional<std::string> version; // build that saved last
    GlobalVars::Season season = GlobalVars::Season::Spring;
    std::optional<std::vector<CatInfo>> catInfos; // filled from "InitializeData/Cats" for a new game
    std::optional<std::vector<std::string>> catNames = std::vector<std::string>{};
    std::optional<std::vector<FurnitureInfo>> furnitureInfos = std::vector<FurnitureInfo>{};
    std::optional<std::vector<std::string>> wallpaperNames; // five slots per floor, "" for empty
    std::optional<std::vector<std::string>> itemsData = std::vector<std::string>{};
    std::optional<std::vector<int32_t>> itemsNum = std::vector<int32_t>{};
    std::shared_ptr<Shop> shop = std::make_shared<Shop>();
    engine::DateTime chanshiTime = minimumDate(); // start of the litter period, device local
    engine::DateTime shopTime = minimumDate();    // last shop refresh, device local
    std::optional<std::vector<std::string>> shopFurnitureNames = std::vector<std::string>{};
    std::optional<std::vector<Achievement>> achievements;
    std::optional<std::vector<int32_t>> shitPicBooks = std::vector<int32_t>{};
    std::shared_ptr<Money> money = std::make_shared<Money>();
    int32_t shitQuality0 = 0;
    int32_t shitQuality1 = 0;
    int32_t shitQuality2 = 0;
    std::optional<std::vector<std::string>> quests; // the active quests (QuestRecord.h); null: none saved yet
    float bgmVolume = 0;
    float soundVolume = 0;

    static constexpr const char* kTypeName = "GameData";
    static constexpr auto fields() {
        return std::tuple{field("gameProgress", &GameData::gameProgress),
                          field("version", &GameData::version),
                          field("season", &GameData::season),
                          field("catInfos", &GameData::catInfos),
                          field("catNames", &GameData::catNames),
                          field("furnitureInfos", &GameData::furnitureInfos),
                          field("wallpaperNames", &GameData::wallpaperNames),
                          field("itemsData", &GameData::itemsData),
                          field("itemsNum", &GameData::itemsNum),
                          field("shop", &GameData::shop),
                          field("chanshiTime", &GameData::chanshiTime),
                          field("shopTime", &GameData::shopTime),
                          field("shopFurnitureNames", &GameData::shopFurnitureNames),
                          field("achievements", &GameData::achievements),
                          field("shitPicBooks", &GameData::shitPicBooks),
                          field("money", &GameData::money),
                          field("shitQuality0", &GameData::shitQuality0),
                          field("shitQuality1", &GameData::shitQuality1),
                          field("shitQuality2", &GameData::shitQuality2),
                          field("quests", &GameData::quests),
                          field("bgmVolume", &GameData::bgmVolume),
                          field("soundVolume", &GameData::soundVolume)};
    }
};

} // namespace game

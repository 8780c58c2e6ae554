// A cat's descriptive record and its favourite dishes, as the save file and the start-up data
// "InitializeData/Cats" hold them. Plain values; the member order is the file's member order.
#pragma once

#include "game/core/GlobalVars.h"
#include "game/core/SaveFields.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace game {

// One dish offered in the feeding panel.
struct Food {
    std::string id;    // "000" to "008": picks the dish picture on the cat's plate
    std::string name;  // dish name
    std::string image; // picture name below the dish button's picture folder
    int32_t count = 0; // servings left; -1 means unlimited (each serving is paid for)
    int32_t exp = 0;   // attitude experience one serving gives
    int32_t price = 0; // fish coins per serving

    bool operator==(const Food&) const = default;

    static constexpr const char* kTypeName = "Food";
    static constexpr auto fields() {
        return std::tuple{field("id", &Food::id),       field("name", &Food::name),
                          field("image", &Food::image), field("count", &Food::count),
                          field("exp", &Food::exp),     field("price", &Food::price)};
    }
};

struct CatInfo {
    std::string name;   // identifier in Latin letters ("dazhao"), as floorCats names cats
    std::string nameCN; // Chinese display name ("大招"), also the cat's skin name
    int32_t hunger = 0;
    int32_t exp = 0;   // attitude experience
    int32_t level = 0; // attitude level
    GlobalVars::CatState state = GlobalVars::CatState::Health;
    std::vector<Food> favorite; // dishes of the feeding panel, in this order
    bool needPoop = false;
    float timeToPoop = 0;

    bool operator==(const CatInfo&) const = default;

    static constexpr const char* kTypeName = "CatInfo";
    static constexpr auto fields() {
        return std::tuple{field("name", &CatInfo::name),
                          field("nameCN", &CatInfo::nameCN),
                          field("hunger", &CatInfo::hunger),
                          field("exp", &CatInfo::exp),
                          field("level", &CatInfo::level),
                          field("state", &CatInfo::state),
                          field("favorite", &CatInfo::favorite),
                          field("needPoop", &CatInfo::needPoop),
                          field("timeToPoop", &CatInfo::timeToPoop)};
    }
};

} // namespace game

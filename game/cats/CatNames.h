// The names a new cat can be given and the weighted draw that picks the next one.
//
// Every new game starts with "大招", who is not in the table. Each level-up draws one of the
// names still in the table: a name's chance is its weight divided by the sum of the weights
// still there, and a drawn name leaves the table (so does the name of every cat a save
// brings back), so no name is given twice. The 28 weights add up to 1515.
#pragma once

#include "game/core/NewGameRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Random;
}

namespace game::catnames {

inline constexpr std::string_view kFirstCat = kFirstCatName; // the first slot of every new game holds it

struct NameWeight {
    std::string_view name;
    int32_t weight;
};

// In this order; the order matters to the draw (the walk adds weights front to back).
inline constexpr std::array<NameWeight, 28> kDrawable{{
    {"棉裤", 5},    {"薄荷巧巧", 5}, {"乌鸦", 25}, {"紫薯", 25}, {"石榴", 25}, {"达芬", 25}, {"小咩", 25},
    {"太极", 25},   {"咖啡豆", 25},  {"大毛", 70}, {"胖墩", 70}, {"对对", 70}, {"奈奈", 70}, {"豆丁", 70},
    {"毛豆", 70},   {"巴嘎", 70},    {"丧彪", 70}, {"喆喆", 70}, {"豆豆", 70}, {"栗子", 70}, {"橘座", 70},
    {"奥利奥", 70}, {"墨墨", 70},    {"花花", 70}, {"比比", 70}, {"一一", 70}, {"柔柔", 70}, {"禾禾", 70},
}};

inline constexpr int32_t kInitialTotal = [] {
    int32_t sum = 0;
    for (auto& e : kDrawable)
        sum += e.weight;
    return sum;
}();

// The table as the cat manager's two parallel lists start.
std::vector<std::string> initialNames();
std::vector<int32_t> initialRates();

// Sum of the weights that take part: entries up to the shorter list's length, negative
// weights counting as 0 (a scene could set odd lists; they must not break the draw).
int64_t totalWeight(const std::vector<std::string>& names, const std::vector<int32_t>& rates);

// The entry a roll r (0 <= r < total) picks: walking front to back and adding each weight, the
// first entry whose running sum is greater than r. -1 when none is (an empty table).
int pickIndex(const std::vector<std::string>& names, const std::vector<int32_t>& rates, int64_t roll);

// Draws a name, removes it and its weight from both lists and returns it; nothing when no
// name is left. When names are left but every weight is 0, each remaining name is equally
// likely, so the table never sticks with names in it.
std::optional<std::string> drawName(std::vector<std::string>& names, std::vector<int32_t>& rates,
                                    engine::Random& random);

// Removes `name` (its first entry) and its weight; false when the table does not hold it.
bool removeName(std::vector<std::string>& names, std::vector<int32_t>& rates, std::string_view name);

} // namespace game::catnames

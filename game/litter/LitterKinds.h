// The litter kinds of the game, in kind order: a kind's index is what saves store (the unlocked
// book entries and the pending clumps), so entries are only ever appended. Each name is the key
// of a litter-shaped carpet in the furniture catalogue. Header only, so the art tool draws the
// same list.
//
// Weights: the five families are ever rarer (10, 7, 5, 3, 1), and within a family variant v of
// 1..6 weighs (7 - v) times the family's weight: a scoop's three clumps are mostly the plain
// swirls, and a 便影重重6 turns up about once in 180 scoops.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game::litter {

inline constexpr std::array<std::string_view, 30> kLitterPictures = {
    "嘿咻三连团1",       "嘿咻三连团2",       "嘿咻三连团3",       "嘿咻三连团4",       "嘿咻三连团5",
    "嘿咻三连团6",       "便淇淋雪顶1",       "便淇淋雪顶2",       "便淇淋雪顶3",       "便淇淋雪顶4",
    "便淇淋雪顶5",       "便淇淋雪顶6",       "头尖初号机1",       "头尖初号机2",       "头尖初号机3",
    "头尖初号机4",       "头尖初号机5",       "头尖初号机6",       "噗啦噜杏仁曲奇粑1", "噗啦噜杏仁曲奇粑2",
    "噗啦噜杏仁曲奇粑3", "噗啦噜杏仁曲奇粑4", "噗啦噜杏仁曲奇粑5", "噗啦噜杏仁曲奇粑6", "便影重重1",
    "便影重重2",         "便影重重3",         "便影重重4",         "便影重重5",         "便影重重6",
};

inline constexpr std::array<int32_t, 5> kFamilyWeights = {10, 7, 5, 3, 1};

constexpr std::array<int32_t, 30> litterRates() {
    std::array<int32_t, 30> rates{};
    for (size_t i = 0; i < rates.size(); ++i)
        rates[i] = kFamilyWeights[i / 6] * int32_t(6 - i % 6);
    return rates;
}

// The resource path of a kind's upright clump picture (the tray, the results, the book).
inline constexpr std::string_view kClumpPictureFolder = "Images/litter/clump/";

} // namespace game::litter

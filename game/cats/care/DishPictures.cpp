/*
 * Maps dish ids to plate attachments and back by searching one small table.
 */
#include "game/cats/care/DishPictures.h"

#include <array>
#include <utility>

namespace game {

namespace {
// The first entry doubles as the fallback in both directions, so its position matters. The views
// point at string literals and stay valid for the whole program.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kDishes{{
    {"000", "料理/蛤仔煎"},
    {"001", "料理/紫薯蓝莓布丁"},
    {"002", "料理/蔬菜沙拉"},
    {"003", "料理/清蒸虾仁"},
    {"004", "料理/松软面包"},
    {"005", "料理/蔬菜饼"},
    {"006", "料理/蛤蜊面"},
    {"007", "料理/水果沙拉"},
    {"008", "料理/南瓜浓汤"},
}};
} // namespace

std::string_view dishAttachment(std::string_view id) {
    for (auto& [dish, attachment] : kDishes)
        if (dish == id) return attachment;
    return kDishes[0].second;
}

std::string_view dishOfAttachment(std::string_view attachment) {
    for (auto& [dish, a] : kDishes)
        if (a == attachment) return dish;
    return kDishes[0].first;
}

} // namespace game

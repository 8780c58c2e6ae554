/*
 * Advances progress by position in the shared list, not by adding one to the enumeration value,
 * and gives each season its one-character label.
 */
#include "game/core/GlobalVars.h"

#include <algorithm>

namespace game {

GlobalVars::GameProgress GlobalVars::Utils::NextGameProgress(GameProgress current) {
    auto it = std::find(gameProgresses.begin(), gameProgresses.end(), current);
    if (it == gameProgresses.end()) return gameProgresses.front();
    auto next = it + 1;
    return next == gameProgresses.end() ? current : *next;
}

std::string GlobalVars::Utils::TranslateSeason(Season season) {
    switch (season) {
    case Season::Spring:
        return "春";
    case Season::Summer:
        return "夏";
    case Season::Autumn:
        return "秋";
    case Season::Winter:
        return "冬";
    }
    // Reached only by a number cast to Season outside the four members, such as 9.
    return "";
}

} // namespace game

/*
 * Ranks hits by tag before query order, since each tag rescans the whole list: for blanket,
 * furniture, furnitureOnTable in that order, the last wins and the result is {Piece, 2}.
 */
#include "game/manager/TapSelection.h"

namespace game::tap {

Choice choose(std::span<const Candidate> hits) {
    for (std::string_view tag :
         {std::string_view("furnitureOnTable"), std::string_view("furniture"), std::string_view("blanket")})
        for (size_t i = 0; i < hits.size(); ++i)
            if (hits[i].tag == tag) return {Kind::Piece, int(i)};
    for (size_t i = 0; i < hits.size(); ++i)
        if ((hits[i].tag == "wallpaper" || hits[i].tag == "floorBoard") && hits[i].slotShowsPicture)
            return {Kind::Slot, int(i)};
    return {};
}

} // namespace game::tap

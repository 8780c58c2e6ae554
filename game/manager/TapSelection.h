// What a tap in decoration mode selects, from everything under the tapped point (in query order).
// The first of these passes that finds a hit decides:
//   1. the first hit tagged "furnitureOnTable"   a piece standing on a table, over the table
//   2. the first hit tagged "furniture"          a piece on the floor or a wall
//   3. the first hit tagged "blanket"            a carpet, under everything else
//   4. the first hit tagged "wallpaper" or "floorBoard" whose slot shows a picture
// Nothing matching selects nothing. Taps over the interface never get here.
#pragma once

#include <span>
#include <string_view>

namespace game::tap {

struct Candidate {
    std::string_view tag;
    bool slotShowsPicture = false; // for "wallpaper" and "floorBoard" hits
};

enum class Kind { None, Piece, Slot };

struct Choice {
    Kind kind = Kind::None;
    int index = -1; // into the candidates
};

Choice choose(std::span<const Candidate> hits);

} // namespace game::tap

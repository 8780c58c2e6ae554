// What a tap in decoration mode picks from the hits under it.
#include "game/manager/TapSelection.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using game::tap::Candidate;
using game::tap::Kind;

// The index is a position in hits, and is -1 together with Kind::None. The flag some candidates
// carry tells whether a wallpaper or floorboard has a picture.
struct Case {
    const char* what;
    std::vector<Candidate> hits;
    Kind kind;
    int index;
};

TEST(TapSelection, ThePassesDecideInOrder) {
    // The kind of hit outranks its position: furnitureOnTable, then furniture, then blanket, then
    // a pictured wallpaper or floorboard. So a table hit at 0 loses to the piece on it at 1, and a
    // carpet at 1 beats a pictured floorboard at 0. Within one kind the first hit wins.
    const Case cases[] = {
        {"nothing under the tap", {}, Kind::None, -1},
        {"a piece on a table over the table",
         {{"furniture"}, {"furnitureOnTable"}, {"floor"}},
         Kind::Piece,
         1},
        {"the first piece of several", {{"floor"}, {"furniture"}, {"furniture"}}, Kind::Piece, 1},
        {"a piece over a carpet", {{"blanket"}, {"furniture"}}, Kind::Piece, 1},
        {"a carpet alone", {{"floor"}, {"blanket"}}, Kind::Piece, 1},
        {"a wallpaper with a picture", {{"wall"}, {"wallpaper", true}}, Kind::Slot, 1},
        {"a wallpaper without a picture", {{"wall"}, {"wallpaper", false}}, Kind::None, -1},
        {"the floorboard under a carpet", {{"floorBoard", true}, {"blanket"}}, Kind::Piece, 1},
        {"an empty floorboard, then a pictured one",
         {{"floorBoard", false}, {"wallpaper", true}},
         Kind::Slot,
         1},
        {"cells only", {{"floor"}, {"wall"}, {"table"}}, Kind::None, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto choice = game::tap::choose(c.hits);
        EXPECT_EQ(choice.kind, c.kind);
        EXPECT_EQ(choice.index, c.index);
    }
}

} // namespace

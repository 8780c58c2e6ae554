// The painter's order of the isometric house, as pure functions on footprint corners: the
// pairwise corner tests, the bubble sort that orders a list back to front with them, and the
// sorting-order bands handed out by list position. The furniture manager gathers the corners
// of its lists, calls these, and writes the results into the sprite layers (layerSort).
//
// The pairwise test for elements A and B (four corners each; a 1x1 piece lists its one eye
// four times):
//   for every corner a of A, in order, and every corner b of B, in order: dx, dy = b - a.
//   When a and b lie on one line of the test's direction (tolerance 0.01) the remaining
//   corners of B are skipped for this a; otherwise the test's bool is appended.
//   The answer is True or False when all appended bools agree, Null when they disagree or
//   nothing was appended. The X test runs first; when it appended fewer than 16 bools or
//   answered Null, the Y test runs and its answer replaces the X answer. A pair is in order
//   (A drawn before B) when the final answer is True.
//
//   test          same line when              bool
//   floor X       |w*dy - h*dx| < 0.01        dx > 0 && dy <= 0: true; dx <= 0 && dy >= 0: false;
//                                             otherwise dy*w < dx*h
//   floor Y       |w*dy + h*dx| < 0.01        dx > 0 && dy > 0: false; dx <= 0 && dy < 0: true;
//                                             otherwise dy*w < -dx*h
//   wall X        as floor X                  the negation of the floor X bool
//   left wall Y   |dx| < 0.01                 dx <= 0
//   right wall Y  |dx| < 0.01                 dx >= 0
//
// w and h are the run and rise of one diagonal step of the floor (iso::kStepX, iso::kStepY).
//
// The sort: n - 1 passes; pass p compares neighbours k, k+1 for k = 0 .. n-2-p and swaps
// them when the pair is not in order. A pass without a swap ends the sort early: the later
// passes would look at a subset of the same, unchanged pairs, and the test depends on the two
// elements only, so they could swap nothing either. The result is the full sort's, and a list
// that is already in order costs one pass.
#pragma once

#include "engine/base/Math.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace game::drawing {

using Corners = std::array<engine::Vec2, 4>;

enum class Verdict { True, False, Null };
enum class CornerTest { FloorX, FloorY, WallX, LeftWallY, RightWallY };
enum class Surface { Floor, LeftWall, RightWall };

// One diagonal step of the floor: run w and rise h of the order tests.
struct Slope {
    float w = 0.72f;
    float h = 0.405f;
};

// What one corner test appended: up to 16 bools, in the order they were appended.
struct TestAnswer {
    std::array<bool, 16> bools{};
    int count = 0;
    Verdict verdict = Verdict::Null;
};

// "True", "False" or "null", the texts the manager's answer fields hold.
std::string_view verdictText(Verdict verdict);

// --- point tests: does corner b lie on corner a's line, and on which side
bool pointEqualXOnFloor(engine::Vec2 a, engine::Vec2 b, Slope slope);
bool pointOrderXOnFloor(engine::Vec2 a, engine::Vec2 b, Slope slope);
bool pointEqualYOnFloor(engine::Vec2 a, engine::Vec2 b, Slope slope);
bool pointOrderYOnFloor(engine::Vec2 a, engine::Vec2 b, Slope slope);
bool pointEqualXOnWall(engine::Vec2 a, engine::Vec2 b, Slope slope);
bool pointOrderXOnWall(engine::Vec2 a, engine::Vec2 b, Slope slope);
bool pointEqualYOnWall(engine::Vec2 a, engine::Vec2 b);
bool pointOrderYOnWallLeft(engine::Vec2 a, engine::Vec2 b);
bool pointOrderYOnWallRight(engine::Vec2 a, engine::Vec2 b);

// The verdict of a list of appended bools: True/False when all agree, Null otherwise.
Verdict returnAnswer(const bool* bools, int count);

// One corner test of A against B.
TestAnswer cornerTest(CornerTest test, const Corners& a, const Corners& b, Slope slope);

// The final verdict for the pair on a surface (X test, then Y when needed). `last` (optional)
// receives the answer of the last test that ran.
Verdict finalAnswer(Surface surface, const Corners& a, const Corners& b, Slope slope,
                    TestAnswer* last = nullptr);
inline bool inOrder(Surface surface, const Corners& a, const Corners& b, Slope slope) {
    return finalAnswer(surface, a, b, slope) == Verdict::True;
}

struct SortStats {
    size_t passes = 0;
    size_t comparisons = 0;
    size_t swaps = 0;
};

// The answer of the last comparison a sort made (the manager shows it in its answer fields).
struct LastComparison {
    TestAnswer answer; // the last corner test that ran
    Verdict verdict = Verdict::Null;
    bool any = false; // false: the sort compared nothing
};

// Bubble-sorts `order` (indices into `corners`) back to front, with the early exit above.
SortStats bubbleSort(std::vector<int>& order, const std::vector<Corners>& corners, Surface surface,
                     Slope slope, LastComparison* last = nullptr);

// --- sorting-order bands
//
// Each storey owns a block of kStoreyStride orders, so everything of an upper storey covers
// everything of the storey below (the upper floor is the lower room's ceiling). Within the
// block of storey s (base = s * kStoreyStride):
//
//   base - 1 000 000 .. base - 1   the storey's surfaces: wallpaper and floorboard slots,
//                                  the room's own pictures (set by the scene, see docs/house.md)
//   base + 0         + 10k         carpets at floor-list position k (three layers: +0, +1, +2)
//   base + 1 000 000 + 10k         wall pieces at position k of their wall's list
//   base + 2 000 000 + 10k         floor pieces (+0, +1, +2) and cats (+0) at floor-list position k
//
// A piece standing on a table takes the table's orders + 5, which stays inside the table's own
// slot of 10. One band holds 100 000 positions; the house never comes near that.
inline constexpr int32_t kSlot = 10;
inline constexpr int32_t kBandWidth = 1'000'000;
inline constexpr int32_t kStoreyStride = 4 * kBandWidth;
inline constexpr int32_t kTableTopRaise = 5;
inline constexpr int32_t kMaxStorey = 500;
inline constexpr int32_t kMaxPosition = kBandWidth / kSlot - 1;

// Orders the shop's display copies of a piece use (furnitureSize::OnTop0, OnTop, secondTop). They
// are drawn on the sorting layer kShopDisplaySortingLayer, above every house band.
inline constexpr int kShopDisplaySortingLayer = 1;

enum class Band { StoreySurface, Carpet, WallPiece, FloorPiece };

// The first order of the slot at `position` of `band` on storey `storey` (both clamped to the
// ranges above, so a corrupt storey number cannot overflow).
int32_t bandOrder(Band band, int storey, int position);

} // namespace game::drawing

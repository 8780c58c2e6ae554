// The drawing order against a literal reference: the full bubble sort (n - 1 passes, no early
// exit) with the pairwise corner test exactly as the house's design writes it, lists of bools and
// the texts "True", "False", "null" included. Random layouts of floor pieces (1x1 pieces among
// them), tables with pieces on them, carpets and cats, and of wall pieces on either wall.
#include "game/house/placement/DrawingOrder.h"

#include "game/house/placement/IsoGeometry.h"
#include "game/house/placement/StoreyOrders.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using game::drawing::Corners;
using game::drawing::Surface;

// --- the reference, as written in the design (float arithmetic, like the game)
struct Reference {
    // The slope of the floor's diagonals: a step of 0.72 across goes with 0.405 up or down. They
    // are literals here, so a changed constant in the game shows up as a mismatch instead of
    // moving both sides together.
    float w = 0.72f, h = 0.405f;
    // Scratch shared by the methods below. squareOrder clears and refills it, returnAnswer reads
    // it, and after returnFinalAnswer it holds the bools of whichever pass ran last, which the
    // pair test compares one by one.
    std::vector<bool> answers;

    // The cross product of the step from a to b with the rising diagonal, which is zero when both
    // lie on one such line. The 0.01 bounds that product, not a distance. From (0,0) to (1,-1) it
    // is |-0.72 - 0.405| = 1.125, so those two are not on one line.
    bool pointEqualXOnFloor(Vec2 a, Vec2 b) const {
        return std::abs(w * (b.y - a.y) - h * (b.x - a.x)) < 0.01f;
    }
    // True when b lies below the rising line through a. The two early returns give what the last
    // line would give for those signs. For a step of (1,1), 0.72 < 0.405 is false; for (-1,-1),
    // -0.72 < -0.405 is true.
    bool pointOrderXOnFloor(Vec2 a, Vec2 b) const {
        float dx = b.x - a.x, dy = b.y - a.y;
        if (dx > 0 && dy <= 0) return true;
        if (dx <= 0 && dy >= 0) return false;
        return dy * w < dx * h;
    }
    // The same measure against the falling diagonal, hence the plus sign: a step of (0.72, -0.405)
    // gives zero.
    bool pointEqualYOnFloor(Vec2 a, Vec2 b) const {
        return std::abs(w * (b.y - a.y) + h * (b.x - a.x)) < 0.01f;
    }
    // True when b lies below the falling line through a. For a step of (1,-1), -0.72 < -0.405 is
    // true; for (-1,1), 0.72 < 0.405 is false.
    bool pointOrderYOnFloor(Vec2 a, Vec2 b) const {
        float dx = b.x - a.x, dy = b.y - a.y;
        if (dx > 0 && dy > 0) return false;
        if (dx <= 0 && dy < 0) return true;
        return dy * w < -dx * h;
    }
    bool pointEqualXOnWall(Vec2 a, Vec2 b) const { return pointEqualXOnFloor(a, b); }
    // The floor's answer turned round. A point exactly on the line would come out true here, but
    // squareOrder asks the equality test first and stops before it gets this far.
    bool pointOrderXOnWall(Vec2 a, Vec2 b) const { return !pointOrderXOnFloor(a, b); }
    // On a wall the second comparison looks at x alone, so two points one above the other count as
    // equal however far apart they are.
    bool pointEqualYOnWall(Vec2 a, Vec2 b) const { return std::abs(b.x - a.x) < 0.01f; }
    // The two walls mirror each other: on the left wall b must not lie to the right of a, on the
    // right wall not to the left. Both are true for equal x.
    bool pointOrderYOnWallLeft(Vec2 a, Vec2 b) const { return b.x - a.x <= 0; }
    bool pointOrderYOnWallRight(Vec2 a, Vec2 b) const { return b.x - a.x >= 0; }

    std::string returnAnswer() const {
        // Without this case an empty list would leave allTrue set and read as "True", although no
        // corners were compared.
        if (answers.empty()) return "null";
        bool allTrue = true, allFalse = true;
        for (bool b : answers) {
            allTrue = allTrue && b;
            allFalse = allFalse && !b;
        }
        return allTrue ? "True" : allFalse ? "False" : "null";
    }

    // Compares the four corners of A with the four of B and appends one bool per pair. The two
    // tests come in as member pointers, so one loop serves both axes of the floor and of the
    // walls.
    template <class Equal, class Order>
    std::string squareOrder(const Corners& A, const Corners& B, Equal equal, Order order) {
        answers.clear();
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                // The break leaves the inner loop alone: this corner of A skips the rest of B, and
                // the next corner starts afresh. If A[0] lines up with B[2] and nothing else does,
                // 2 + 4 + 4 + 4 = 14 bools remain. The corners' order therefore affects the
                // result.
                if ((this->*equal)(A[i], B[j])) break;
                answers.push_back((this->*order)(A[i], B[j]));
            }
        }
        return returnAnswer();
    }

    // Asks whether A may stand before B in the list, that is, be drawn first. The X lines are
    // tried first and the Y lines settle what they leave open.
    bool returnFinalAnswer(Surface s, const Corners& A, const Corners& B) {
        std::string answer;
        if (s == Surface::Floor)
            answer = squareOrder(A, B, &Reference::pointEqualXOnFloor, &Reference::pointOrderXOnFloor);
        else
            answer = squareOrder(A, B, &Reference::pointEqualXOnWall, &Reference::pointOrderXOnWall);
        // Fewer than 16 bools means that some corners lined up. The X answer is then dropped even
        // if it read "True", and the Y pass replaces it completely.
        if (answers.size() < 16 || answer == "null") {
            if (s == Surface::Floor)
                answer = squareOrder(A, B, &Reference::pointEqualYOnFloor, &Reference::pointOrderYOnFloor);
            else if (s == Surface::LeftWall)
                answer = squareOrder(A, B, &Reference::pointEqualYOnWall, &Reference::pointOrderYOnWallLeft);
            else
                answer = squareOrder(A, B, &Reference::pointEqualYOnWall, &Reference::pointOrderYOnWallRight);
        }
        // "null" counts as a no, just like "False". A pair that cannot be told apart is thus out
        // of order both ways round.
        return answer == "True";
    }

    // Swaps neighbours whenever the answer is not "True", so an undecided pair is swapped each
    // time it meets. The result for such pairs depends on the exact number and order of
    // comparisons, which is why the passes are fixed.
    void bubbleSort(Surface s, std::vector<Corners>& list) {
        // The cast to int matters for an empty list: 0 - 1 is then -1 and the loop does not start,
        // where an unsigned size would wrap round.
        for (int i = 0; i < int(list.size()) - 1; ++i)
            for (int j = 0; j < int(list.size()) - 1 - i; ++j)
                if (!returnFinalAnswer(s, list[j], list[j + 1])) std::swap(list[j], list[j + 1]);
    }
};

// --- random layouts, built from the house's own geometry
Corners pieceCorners(Vec2 origin, int W, int H, float raise = 0) {
    // i counts along H and j along W. raise lifts the finished point straight up the screen
    // without changing x.
    auto at = [&](int i, int j) {
        game::iso::Point p = game::iso::floorEye(i, j, W, H);
        return Vec2{origin.x + p.x, origin.y + p.y + raise};
    };
    // The corner sequence is part of the layout, since squareOrder's early break depends on it.
    // For a 1x1 piece the four calls are all at(0, 0).
    return {at(0, 0), at(0, W - 1), at(H - 1, 0), at(H - 1, W - 1)};
}

Vec2 cellCentre(int a, int c) {
    // Raising a moves right and down, raising c moves right and up. Cell (0,4) is at 5 steps
    // across and 4 up, cell (4,4) at 9 across and 0 up.
    return {float(c + 1 + a) * game::iso::kStepX, float(c - a) * game::iso::kStepY};
}

// Builds n pieces without checking whether they overlap, so lists with undecided pairs come up
// too. Of the ten kinds, 0 to 3 are special cases and 4 to 9 are plain pieces.
std::vector<Corners> floorLayout(std::mt19937& rng, int n) {
    std::uniform_int_distribution<int> cell(0, 15), size(1, 7), kind(0, 9);
    std::uniform_real_distribution<float> jitter(-0.6f, 0.6f);
    std::vector<Corners> out;
    // A while loop rather than a count, because a table adds two entries. With room for just one
    // more, kind 2 falls through to the plain piece, so the list ends at exactly n.
    while (int(out.size()) < n) {
        Vec2 origin = cellCentre(cell(rng), cell(rng));
        int k = kind(rng);
        if (k == 0) {
            // A 1x1 piece: one eye, four times.
            out.push_back(pieceCorners(origin, 1, 1));
        } else if (k == 1) {
            // A cat: four points of its own around where it stands.
            float r = 0.2f + std::abs(jitter(rng));
            // Left, top, right, bottom: a diamond, not the grid order that pieces use. r lies
            // between 0.2 and 0.8.
            out.push_back({Vec2{origin.x - r, origin.y}, Vec2{origin.x, origin.y + r * 0.56f},
                           Vec2{origin.x + r, origin.y}, Vec2{origin.x, origin.y - r * 0.56f}});
        } else if (k == 2 && int(out.size()) + 2 <= n) {
            // A table and a piece on it, its eyes raised to the table's surface.
            int W = size(rng), H = size(rng);
            out.push_back(pieceCorners(origin, W, H));
            // 1 + W / 2 is at most W for the sizes drawn here: 1 gives 1, 2 gives 2, 7 gives 4.
            // The piece is therefore never larger than its table.
            out.push_back(pieceCorners(origin, 1 + W / 2, 1 + H / 2, 0.45f / 0.55f));
        } else if (k == 3) {
            // Anywhere at all, on no cell: the order must still match.
            Vec2 o{origin.x + jitter(rng), origin.y + jitter(rng)};
            out.push_back(pieceCorners(o, size(rng), size(rng)));
        } else {
            out.push_back(pieceCorners(origin, size(rng), size(rng)));
        }
    }
    return out;
}

std::vector<Corners> wallLayout(std::mt19937& rng, int n, bool right) {
    std::uniform_int_distribution<int> column(0, 7), row(0, 7), size(1, 6);
    std::vector<Corners> out;
    for (int k = 0; k < n; ++k) {
        int W = size(rng), H = size(rng);
        Vec2 origin{float(column(rng)) * game::iso::kStepX,
                    float(column(rng) - 2 * row(rng)) * game::iso::kStepY};
        auto at = [&](int i, int j) {
            game::iso::Point p = game::iso::wallEye(i, j, W, H);
            // The right wall is the left one mirrored, so the eye's x changes sign while y stays.
            float x = right ? -p.x : p.x;
            return Vec2{origin.x + x, origin.y + p.y};
        };
        out.push_back({at(0, 0), at(0, W - 1), at(H - 1, 0), at(H - 1, W - 1)});
    }
    return out;
}

// Runs the game's bubble sort and returns the corners in the resulting order. The game sorts
// indices and leaves the corners in place, so they are gathered afterwards.
std::vector<Corners> sortedByGame(Surface s, const std::vector<Corners>& list,
                                  game::drawing::SortStats* stats = nullptr) {
    std::vector<int> order(list.size());
    // Starting from 0, 1, 2 and so on gives the game the same initial order that the reference
    // gets, which matters for undecided pairs.
    std::iota(order.begin(), order.end(), 0);
    auto st = game::drawing::bubbleSort(order, list, s, {});
    if (stats) *stats = st;
    std::vector<Corners> out;
    for (int i : order)
        out.push_back(list[size_t(i)]);
    return out;
}

// Exact float comparison works because both lists are copies of the same corners, moved but not
// recomputed. Two pieces with identical corners cannot be told apart, so exchanging them goes
// unnoticed.
bool sameOrder(const std::vector<Corners>& a, const std::vector<Corners>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t k = 0; k < 4; ++k)
            if (!(a[i][k] == b[i][k])) return false;
    return true;
}

TEST(DrawingOrder, FloorListsMatchTheFullBubbleSortOverManyRandomLayouts) {
    // A fixed seed repeats the layouts from run to run. The standard leaves the distributions'
    // algorithms open, so another standard library may draw others.
    std::mt19937 rng(20240501);
    Reference reference;
    int layouts = 0;
    // Sizes 0 and 1 have no pair to compare and check the loop bounds.
    for (int n : {0, 1, 2, 3, 5, 8, 13, 25, 40, 70}) {
        for (int round = 0; round < 60; ++round, ++layouts) {
            std::vector<Corners> list = floorLayout(rng, n);
            // The reference sorts in place, so it works on a copy and the game still gets the
            // original order.
            std::vector<Corners> expected = list;
            reference.bubbleSort(Surface::Floor, expected);
            ASSERT_TRUE(sameOrder(sortedByGame(Surface::Floor, list), expected))
                << "n = " << n << ", round " << round;
        }
    }
    EXPECT_EQ(layouts, 600);
}

TEST(DrawingOrder, WallListsMatchTheFullBubbleSortOnBothWalls) {
    std::mt19937 rng(7);
    Reference reference;
    for (bool right : {false, true})
        for (int n : {2, 3, 6, 12, 30})
            for (int round = 0; round < 60; ++round) {
                Surface s = right ? Surface::RightWall : Surface::LeftWall;
                std::vector<Corners> list = wallLayout(rng, n, right);
                std::vector<Corners> expected = list;
                reference.bubbleSort(s, expected);
                ASSERT_TRUE(sameOrder(sortedByGame(s, list), expected))
                    << (right ? "right" : "left") << " n = " << n;
            }
}

TEST(DrawingOrder, EachPairGetsTheReferenceVerdictAndTheSameAppendedBools) {
    std::mt19937 rng(99);
    Reference reference;
    for (int round = 0; round < 400; ++round) {
        std::vector<Corners> two = floorLayout(rng, 2);
        // Receives the bools of the pass that decided, X or Y, matching what the reference leaves
        // in answers.
        game::drawing::TestAnswer last;
        bool game = game::drawing::finalAnswer(Surface::Floor, two[0], two[1], {}, &last) ==
                    game::drawing::Verdict::True;
        bool expected = reference.returnFinalAnswer(Surface::Floor, two[0], two[1]);
        ASSERT_EQ(game, expected);
        // The counts must agree before the loop below may index both lists with the same i.
        ASSERT_EQ(size_t(last.count), reference.answers.size());
        for (int i = 0; i < last.count; ++i)
            ASSERT_EQ(last.bools[size_t(i)], reference.answers[size_t(i)]);
        // The check on the bool above cannot tell "False" from "null"; the text can. returnAnswer
        // is called again here on the bools still held by the reference.
        EXPECT_EQ(game::drawing::verdictText(last.verdict), reference.returnAnswer());
    }
}

// Pieces that do not overlap, as a player's house has them: sizes 1 to 3 on free cells of a
// large floor.
std::vector<Corners> housedLayout(std::mt19937& rng, int n) {
    constexpr int kSide = 48;
    std::vector<bool> taken(kSide * kSide, false);
    std::uniform_int_distribution<int> cell(0, kSide - 1), size(1, 3);
    std::vector<Corners> out;
    // Draws again until a piece fits, with no limit on attempts, so n must leave free cells. 300
    // pieces of about 4 cells each take roughly 1200 of the 2304.
    while (int(out.size()) < n) {
        int a0 = cell(rng), c0 = cell(rng), W = size(rng), H = size(rng);
        // The bounds come first, because a cell past the edge would index the next row of taken,
        // or run beyond its end.
        bool free = a0 + W <= kSide && c0 + H <= kSide;
        for (int a = a0; free && a < a0 + W; ++a)
            for (int c = c0; free && c < c0 + H; ++c)
                free = !taken[size_t(a * kSide + c)];
        if (!free) continue;
        for (int a = a0; a < a0 + W; ++a)
            for (int c = c0; c < c0 + H; ++c)
                taken[size_t(a * kSide + c)] = true;
        game::iso::Point e = game::iso::floorEye(0, 0, W, H);
        // pieceCorners adds the eye offset back, so subtracting the first eye here puts that
        // corner exactly on the centre of cell (a0, c0).
        Vec2 origin = cellCentre(a0, c0) - Vec2{e.x, e.y};
        out.push_back(pieceCorners(origin, W, H));
    }
    return out;
}

// Sorting the game's own result again must find nothing to swap and stop after the first pass: for
// 300 pieces that is 299 comparisons. Non-overlapping pieces are used because undecided neighbours
// would be swapped again.
TEST(DrawingOrder, AListAlreadyInOrderCostsOnePass) {
    std::mt19937 rng(3);
    for (int n : {2, 50, 300}) {
        std::vector<Corners> once = sortedByGame(Surface::Floor, housedLayout(rng, n));
        game::drawing::SortStats stats;
        std::vector<Corners> twice = sortedByGame(Surface::Floor, once, &stats);
        EXPECT_TRUE(sameOrder(once, twice));
        EXPECT_EQ(stats.passes, 1u) << n;
        EXPECT_EQ(stats.comparisons, size_t(n - 1));
        EXPECT_EQ(stats.swaps, 0u);
    }
}

TEST(DrawingOrder, ListsOfAPlayersHouseMatchTheReferenceToo) {
    std::mt19937 rng(11);
    Reference reference;
    for (int round = 0; round < 20; ++round) {
        std::vector<Corners> list = housedLayout(rng, 60);
        std::vector<Corners> expected = list;
        reference.bubbleSort(Surface::Floor, expected);
        ASSERT_TRUE(sameOrder(sortedByGame(Surface::Floor, list), expected));
    }
}

TEST(DrawingOrder, APieceLowerOnTheScreenIsDrawnInFront) {
    // Two 2x2 pieces on neighbouring diagonals: the lower one comes later in the list.
    Corners back = pieceCorners(cellCentre(0, 4), 2, 2);
    // The back piece starts from 5 steps across and 4 up, this one from 9 across and 0 up, so it
    // lies further down the screen.
    Corners front = pieceCorners(cellCentre(4, 4), 2, 2);
    // Handed over the wrong way round, so the sort has to swap them to pass.
    std::vector<Corners> list = {front, back};
    EXPECT_TRUE(sameOrder(sortedByGame(Surface::Floor, list), {back, front}));
    EXPECT_TRUE(game::drawing::inOrder(Surface::Floor, back, front, {}));
    // An undecided pair would be false in both directions, so this is checked along with the true
    // answer above.
    EXPECT_FALSE(game::drawing::inOrder(Surface::Floor, front, back, {}));
}

// The eye stands four times in each piece's corners and the repeats are not merged: 4 x 4 pairs
// still give 16 bools. The cells are chosen off a common rising line, so no pair breaks the loop
// early.
TEST(DrawingOrder, AOneByOnePieceComparesSixteenPairs) {
    Corners single = pieceCorners(cellCentre(2, 2), 1, 1);
    Corners other = pieceCorners(cellCentre(5, 2), 1, 1);
    auto answer = game::drawing::cornerTest(game::drawing::CornerTest::FloorX, single, other, {});
    EXPECT_EQ(answer.count, 16);
}

// Holds no column for the X order on walls, because the test derives it as the opposite of
// orderXFloor.
struct PointCase {
    const char* what;
    Vec2 a, b;
    bool orderXFloor, orderYFloor, leftY, rightY;
};

TEST(DrawingOrder, PointTests) {
    const PointCase cases[] = {
        {"to the right and below", {0, 0}, {1, -1}, true, true, false, true},
        {"to the left and above", {0, 0}, {-1, 1}, false, false, true, false},
        {"right and above, steeper than the floor", {0, 0}, {1, 1}, false, false, false, true},
        {"left and below", {0, 0}, {-1, -1}, true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(game::drawing::pointOrderXOnFloor(c.a, c.b, {}), c.orderXFloor);
        EXPECT_EQ(game::drawing::pointOrderYOnFloor(c.a, c.b, {}), c.orderYFloor);
        EXPECT_EQ(game::drawing::pointOrderXOnWall(c.a, c.b, {}), !c.orderXFloor);
        EXPECT_EQ(game::drawing::pointOrderYOnWallLeft(c.a, c.b), c.leftY);
        EXPECT_EQ(game::drawing::pointOrderYOnWallRight(c.a, c.b), c.rightY);
    }
    // One step along the rising diagonal is on the same X line; along the falling one, the Y line.
    EXPECT_TRUE(game::drawing::pointEqualXOnFloor({0, 0}, {0.72f, 0.405f}, {}));
    EXPECT_TRUE(game::drawing::pointEqualYOnFloor({0, 0}, {0.72f, -0.405f}, {}));
    // The x values differ by 0.005, under the 0.01 limit, and the 3 in y does not count.
    EXPECT_TRUE(game::drawing::pointEqualYOnWall({1, 0}, {1.005f, 3}));
}

TEST(DrawingOrder, VerdictsOfAppendedBools) {
    // The answer depends on the count that is passed, not on the array: t with a count of 2 is
    // True, with a count of 0 it is Null.
    bool t[] = {true, true}, f[] = {false, false, false}, mixed[] = {true, false};
    EXPECT_EQ(game::drawing::returnAnswer(t, 2), game::drawing::Verdict::True);
    EXPECT_EQ(game::drawing::returnAnswer(f, 3), game::drawing::Verdict::False);
    EXPECT_EQ(game::drawing::returnAnswer(mixed, 2), game::drawing::Verdict::Null);
    EXPECT_EQ(game::drawing::returnAnswer(t, 0), game::drawing::Verdict::Null);
}

TEST(DrawingOrderBands, CarpetsWallPiecesAndFloorPiecesKeepTheirBandsAtAnySize) {
    using game::drawing::Band;
    using game::drawing::bandOrder;
    // The highest position a band hands out. Testing it against position 0 of the next band covers
    // the tightest spot between two bands.
    const int last = game::drawing::kMaxPosition;
    for (int storey : {0, 1, 2, 7}) {
        // Every carpet under every wall piece, every wall piece under every floor piece.
        EXPECT_LT(bandOrder(Band::Carpet, storey, last) + 2, bandOrder(Band::WallPiece, storey, 0));
        EXPECT_LT(bandOrder(Band::WallPiece, storey, last) + 2, bandOrder(Band::FloorPiece, storey, 0));
        // The storey's surfaces under all of it, and the storey below under its surfaces.
        EXPECT_LT(bandOrder(Band::StoreySurface, storey, last), bandOrder(Band::Carpet, storey, 0));
        if (storey > 0) {
            // The 7 is the 2 for a slot's upper orders plus the 5 by which a piece on a table is
            // raised.
            EXPECT_LT(bandOrder(Band::FloorPiece, storey - 1, last) + 7,
                      bandOrder(Band::StoreySurface, storey, 0));
        }
        // A piece on a table stays inside the table's slot.
        EXPECT_LT(bandOrder(Band::FloorPiece, storey, 5) + 2 + game::drawing::kTableTopRaise,
                  bandOrder(Band::FloorPiece, storey, 6));
    }
    // A corrupt storey number or position cannot overflow the orders.
    EXPECT_EQ(bandOrder(Band::FloorPiece, 1 << 30, 1 << 30),
              bandOrder(Band::FloorPiece, game::drawing::kMaxStorey, last));
    // A negative storey and position give 0, not an order below the carpets' band.
    EXPECT_EQ(bandOrder(Band::Carpet, -3, -1), 0);
}

// --- the sort the house uses, storey by storey

std::vector<Corners> sortedBackToFront(Surface s, const std::vector<Corners>& list) {
    // Differs from sortedByGame only in the sort it calls, so both can be held against the same
    // reference.
    std::vector<int> order(list.size());
    std::iota(order.begin(), order.end(), 0);
    game::drawing::sortBackToFront(order, list, s, {});
    std::vector<Corners> out;
    for (int i : order)
        out.push_back(list[size_t(i)]);
    return out;
}

// Whether the corner test orders the list: for every pair it says True one way round and not the
// other, and those answers agree with one another (no three pieces each in front of the next), so
// one order satisfies them all.
bool testOrdersTheList(Surface s, const std::vector<Corners>& list) {
    const size_t n = list.size();
    // before[i][j] says that i may be drawn before j. Each ordered pair is tested once, 120 x 119
    // = 14280 calls for the longest list.
    std::vector<std::vector<bool>> before(n, std::vector<bool>(n, false));
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            if (i != j) before[i][j] = game::drawing::inOrder(s, list[i], list[j], {});
    // Equal answers disqualify the list: false both ways is undecided, true both ways contradicts
    // itself.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (before[i][j] == before[j][i]) return false;
    // If i goes before j and j before k, i must go before k. Together with the check above this
    // leaves exactly one valid order, so two different sorts can be expected to agree.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            if (before[i][j])
                for (size_t k = 0; k < n; ++k)
                    if (before[j][k] && !before[i][k]) return false;
    return true;
}

TEST(DrawingOrder, WhereTheTestOrdersTheListTheHouseSortGivesTheFullBubbleSortsOrder) {
    std::mt19937 rng(2024);
    Reference reference;
    int compared = 0, large = 0;
    for (int n : {2, 3, 5, 8, 13, 30, 60, 120}) {
        for (int round = 0; round < 40; ++round) {
            std::vector<Corners> list = housedLayout(rng, n);
            // Mixes the pieces after placing them, so the list does not keep the order in which
            // they were drawn.
            std::shuffle(list.begin(), list.end(), rng);
            // Skipped layouts are not failures: where the test gives no single order, the two
            // sorts may rightly differ.
            if (!testOrdersTheList(Surface::Floor, list)) continue;
            ++compared;
            if (n >= 30) ++large;
            std::vector<Corners> expected = list;
            reference.bubbleSort(Surface::Floor, expected);
            ASSERT_TRUE(sameOrder(sortedBackToFront(Surface::Floor, list), expected))
                << "n = " << n << ", round " << round;
        }
    }
    // Of 8 x 40 = 320 layouts more than 150 must pass the filter; otherwise the test could succeed
    // while comparing next to nothing.
    EXPECT_GT(compared, 150) << "pieces that do not overlap are mostly ordered";
    EXPECT_GE(large, 5) << "long lists among them";
}

TEST(DrawingOrder, WhereTheTestOrdersTheListWallPiecesSortAsTheFullBubbleSortDoes) {
    std::mt19937 rng(31);
    Reference reference;
    int compared = 0;
    for (bool right : {false, true})
        for (int n : {2, 3, 6, 12})
            for (int round = 0; round < 200; ++round) {
                Surface s = right ? Surface::RightWall : Surface::LeftWall;
                std::vector<Corners> list = wallLayout(rng, n, right);
                if (!testOrdersTheList(s, list)) continue;
                ++compared;
                std::vector<Corners> expected = list;
                reference.bubbleSort(s, expected);
                ASSERT_TRUE(sameOrder(sortedBackToFront(s, list), expected)) << (right ? "right" : "left");
            }
    // The same guard for the walls, out of 2 x 4 x 200 = 1600 layouts.
    EXPECT_GT(compared, 300);
}

// Overlapping pieces may have no single right order, so the result is not held against the
// reference here. What must hold is that a second sort keeps the first one's result.
TEST(DrawingOrder, SortingAnOrderedListAgainChangesNothingEvenWherePiecesOverlap) {
    std::mt19937 rng(8);
    for (int n : {2, 5, 13, 40, 70}) {
        for (int round = 0; round < 30; ++round) {
            std::vector<Corners> once = sortedBackToFront(Surface::Floor, floorLayout(rng, n));
            ASSERT_TRUE(sameOrder(sortedBackToFront(Surface::Floor, once), once)) << "n = " << n;
        }
    }
}

TEST(StoreyOrders, AListIsChangedWhenItsElementsTheirCornersOrderOrSortingOrdersAreNotWhatWasOrdered) {
    using game::drawing::OrderedElement;
    // Only the addresses of these two are used, as the identities of the elements.
    int a = 0, b = 0;
    Corners here{Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}};
    Corners there{Vec2{2, 0}, Vec2{3, 0}, Vec2{2, 1}, Vec2{3, 1}};
    std::vector<OrderedElement> ordered{{&a, 1, here, 10}, {&b, 2, there, 20}};
    game::drawing::StoreyOrders orders;
    EXPECT_TRUE(orders.changed(0, Surface::Floor, ordered)) << "never ordered";
    // Memory is kept per storey and surface, so the next checks with another storey or wall still
    // count as changed.
    orders.remember(0, Surface::Floor, ordered);
    EXPECT_FALSE(orders.changed(0, Surface::Floor, ordered));
    EXPECT_TRUE(orders.changed(1, Surface::Floor, ordered)) << "another storey";
    EXPECT_TRUE(orders.changed(0, Surface::LeftWall, ordered)) << "another surface";

    // Applies one change to a fresh copy, so each case is judged alone against the remembered
    // list.
    auto with = [&](auto change) {
        std::vector<OrderedElement> list = ordered;
        change(list);
        return orders.changed(0, Surface::Floor, list);
    };
    EXPECT_TRUE(with([&](auto& l) { l[1].corners = here; })) << "moved";
    EXPECT_TRUE(with([&](auto& l) { std::swap(l[0], l[1]); })) << "reordered by someone else";
    EXPECT_TRUE(with([&](auto& l) { l[0].order = -90; })) << "its sorting order changed";
    EXPECT_TRUE(with([&](auto& l) { l.pop_back(); })) << "one left";
    // Address, corners and order are unchanged here; the serial alone shows that this is a
    // different element, as when memory is used again.
    EXPECT_TRUE(with([&](auto& l) { l[1].serial = 3; })) << "a new element where an old one was";

    // An empty list of storeys to keep drops storey 0 as well, so the same elements count as never
    // ordered.
    orders.keepOnly(Surface::Floor, {});
    EXPECT_TRUE(orders.changed(0, Surface::Floor, ordered)) << "a storey that went is forgotten";
}

} // namespace

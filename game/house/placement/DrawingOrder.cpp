/*
 * Decides which of two footprints is drawn first and turns list positions into sorting orders.
 * bubbleSort asks finalAnswer about neighbouring elements; finalAnswer picks the surface's two
 * corner tests, and cornerTest collects one bool per usable corner pair for returnAnswer to reduce
 * to a verdict. bandOrder is separate from the sort and works only on a storey, a band and a
 * position. Nothing is kept between calls, so the same input gives the same result.
 */
#include "game/house/placement/DrawingOrder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game::drawing {

namespace {

// Except in the wall Y tests, which compare dx itself, this bounds a difference of products with w
// and h, so it is not a distance in world units.
constexpr float kSameLine = 0.01f;

bool floorXBool(float dx, float dy, Slope s) {
    if (dx > 0 && dy <= 0) return true;
    if (dx <= 0 && dy >= 0) return false;
    // Reached when dx and dy point the same way. With w 0.72 and h 0.405, the step (1, 0.5) gives
    // 0.36 < 0.405, true, while (1, 1) gives 0.72 < 0.405, false.
    return dy * s.w < dx * s.h;
}

bool floorYBool(float dx, float dy, Slope s) {
    if (dx > 0 && dy > 0) return false;
    if (dx <= 0 && dy < 0) return true;
    // The mirrored slope: (1, -1) gives -0.72 < -0.405, true, while (1, -0.5) gives -0.36 <
    // -0.405, false.
    return dy * s.w < -dx * s.h;
}

bool sameLine(CornerTest test, float dx, float dy, Slope s) {
    switch (test) {
    case CornerTest::FloorX:
    case CornerTest::WallX:
        return std::abs(s.w * dy - s.h * dx) < kSameLine;
    case CornerTest::FloorY:
        return std::abs(s.w * dy + s.h * dx) < kSameLine;
    case CornerTest::LeftWallY:
    case CornerTest::RightWallY:
        return std::abs(dx) < kSameLine;
    }
    return false;
}

bool testBool(CornerTest test, float dx, float dy, Slope s) {
    switch (test) {
    case CornerTest::FloorX:
        return floorXBool(dx, dy, s);
    case CornerTest::WallX:
        return !floorXBool(dx, dy, s);
    case CornerTest::FloorY:
        return floorYBool(dx, dy, s);
    case CornerTest::LeftWallY:
        return dx <= 0;
    case CornerTest::RightWallY:
        return dx >= 0;
    }
    return false;
}

std::pair<CornerTest, CornerTest> testsOf(Surface surface) {
    switch (surface) {
    case Surface::Floor:
        return {CornerTest::FloorX, CornerTest::FloorY};
    case Surface::LeftWall:
        return {CornerTest::WallX, CornerTest::LeftWallY};
    case Surface::RightWall:
        return {CornerTest::WallX, CornerTest::RightWallY};
    }
    return {CornerTest::FloorX, CornerTest::FloorY};
}

} // namespace

std::string_view verdictText(Verdict verdict) {
    switch (verdict) {
    case Verdict::True:
        return "True";
    case Verdict::False:
        return "False";
    case Verdict::Null:
        return "null";
    }
    return "null";
}

// The point tests take b - a, as cornerTest does. The order functions do not check for a shared
// line: with dx 0, both wall Y orders return true, so the matching equality test has to be asked
// first.
bool pointEqualXOnFloor(engine::Vec2 a, engine::Vec2 b, Slope s) {
    return sameLine(CornerTest::FloorX, b.x - a.x, b.y - a.y, s);
}
bool pointOrderXOnFloor(engine::Vec2 a, engine::Vec2 b, Slope s) {
    return floorXBool(b.x - a.x, b.y - a.y, s);
}
bool pointEqualYOnFloor(engine::Vec2 a, engine::Vec2 b, Slope s) {
    return sameLine(CornerTest::FloorY, b.x - a.x, b.y - a.y, s);
}
bool pointOrderYOnFloor(engine::Vec2 a, engine::Vec2 b, Slope s) {
    return floorYBool(b.x - a.x, b.y - a.y, s);
}
bool pointEqualXOnWall(engine::Vec2 a, engine::Vec2 b, Slope s) {
    return sameLine(CornerTest::WallX, b.x - a.x, b.y - a.y, s);
}
bool pointOrderXOnWall(engine::Vec2 a, engine::Vec2 b, Slope s) {
    return !floorXBool(b.x - a.x, b.y - a.y, s);
}
bool pointEqualYOnWall(engine::Vec2 a, engine::Vec2 b) {
    return std::abs(b.x - a.x) < kSameLine;
}
bool pointOrderYOnWallLeft(engine::Vec2 a, engine::Vec2 b) {
    return b.x - a.x <= 0;
}
bool pointOrderYOnWallRight(engine::Vec2 a, engine::Vec2 b) {
    return b.x - a.x >= 0;
}

Verdict returnAnswer(const bool* bools, int count) {
    if (count <= 0) return Verdict::Null;
    for (int i = 1; i < count; ++i)
        if (bools[i] != bools[0]) return Verdict::Null;
    return bools[0] ? Verdict::True : Verdict::False;
}

TestAnswer cornerTest(CornerTest test, const Corners& a, const Corners& b, Slope slope) {
    TestAnswer answer;
    for (const engine::Vec2& ca : a) {
        for (const engine::Vec2& cb : b) {
            float dx = cb.x - ca.x, dy = cb.y - ca.y;
            // This leaves only the inner loop: bools already appended for this corner of A stay.
            // If the third corner of B is the first on the line, this corner of A contributes two
            // bools, so the order of the corners matters.
            if (sameLine(test, dx, dy, slope)) break;
            answer.bools[answer.count++] = testBool(test, dx, dy, slope);
        }
    }
    answer.verdict = returnAnswer(answer.bools.data(), answer.count);
    return answer;
}

Verdict finalAnswer(Surface surface, const Corners& a, const Corners& b, Slope slope, TestAnswer* last) {
    auto [first, second] = testsOf(surface);
    TestAnswer x = cornerTest(first, a, b, slope);
    // X decides only when all 16 pairs counted and agreed. Y is taken however few bools it has;
    // two identical footprints append none in either test and end as Null.
    if (x.count >= 16 && x.verdict != Verdict::Null) {
        if (last) *last = x;
        return x.verdict;
    }
    TestAnswer y = cornerTest(second, a, b, slope);
    if (last) *last = y;
    return y.verdict;
}

SortStats bubbleSort(std::vector<int>& order, const std::vector<Corners>& corners, Surface surface,
                     Slope slope, LastComparison* last) {
    SortStats stats;
    const size_t n = order.size();
    if (n < 2) return stats;
    for (size_t p = 0; p + 1 < n; ++p) {
        ++stats.passes;
        bool swapped = false;
        for (size_t k = 0; k + 1 < n - p; ++k) {
            ++stats.comparisons;
            TestAnswer* answer = last ? &last->answer : nullptr;
            Verdict verdict =
                finalAnswer(surface, corners[size_t(order[k])], corners[size_t(order[k + 1])], slope, answer);
            if (last) {
                last->verdict = verdict;
                last->any = true;
            }
            // Null swaps just as False does, so two elements with identical corners trade places
            // when compared.
            if (verdict != Verdict::True) {
                std::swap(order[k], order[k + 1]);
                ++stats.swaps;
                swapped = true;
            }
        }
        if (!swapped) break;
    }
    return stats;
}

int32_t bandOrder(Band band, int storey, int position) {
    // Clamping keeps the sum within int32_t: storey 500 at floor position 99 999 gives 2 002 999
    // 990. Storey 1, position 3 of the floor pieces gives 4 000 000 + 2 000 000 + 30 = 6 000 030.
    int32_t s = std::clamp(storey, 0, kMaxStorey);
    int32_t k = std::clamp(position, 0, kMaxPosition);
    int32_t base = s * kStoreyStride;
    switch (band) {
    case Band::StoreySurface:
        // Surfaces sit below their storey's base, just above the floor pieces of the storey
        // beneath: storey 1 starts at 3 000 000, while storey 0's last floor slot starts at 2 999
        // 990.
        return base - kBandWidth + k * kSlot;
    case Band::Carpet:
        return base + k * kSlot;
    case Band::WallPiece:
        return base + kBandWidth + k * kSlot;
    case Band::FloorPiece:
        return base + 2 * kBandWidth + k * kSlot;
    }
    return base;
}

} // namespace game::drawing

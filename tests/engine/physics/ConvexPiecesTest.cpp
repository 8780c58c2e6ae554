/*
 * Checks the splitting of an outline into convex pieces by measuring the result rather than
 * comparing exact cuts. Each piece must be strictly convex, wound counter-clockwise and have three
 * to eight corners, and the piece areas must add up to the area of the outline. Bad outlines must
 * name their problem, and a crossing one must still give a usable shape.
 */
#include "engine/physics/ConvexPieces.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

using namespace engine;
using namespace engine::physics;

namespace {

// Shoelace formula, with the last point joined back to the first. The sign gives the winding: a
// unit square is 1 counter-clockwise and -1 clockwise.
float area(const std::vector<Vec2>& p) {
    float sum = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()];
        sum += a.x * b.y - a.y * b.x;
    }
    return sum / 2;
}

bool convexCounterClockwise(const std::vector<Vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        // The cross product of two successive edges is positive for a left turn. Zero is refused
        // too, so a straight corner or a repeated point left in a piece fails the check.
        if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) <= 0) return false;
    }
    return true;
}

std::vector<Vec2> regularPolygon(int corners, float radius) {
    std::vector<Vec2> p;
    for (int i = 0; i < corners; ++i) {
        float a = 2 * kPi * float(i) / float(corners);
        p.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return p;
}

} // namespace

TEST(ConvexPieces, CutsAnyOutlineIntoConvexPiecesThatCoverItExactly) {
    struct Case {
        const char* what;
        std::vector<Vec2> outline;
        size_t pieces; // 0: just check the cover
    };
    // Twelve corners need two pieces because of the limit of eight: one cut shares two corners,
    // which gives 14 to divide, for example 8 and 6.
    const Case cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"square wound clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
        {"diamond with a repeated point and a straight corner",
         {{-1, 0}, {0, -1}, {0, -1}, {0.5f, -0.5f}, {1, 0}, {0, 1}},
         1},
        {"twelve corners", regularPolygon(12, 2), 2},
        {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 0},
        {"star",
         {{0, 3},
          {1, 1},
          {3, 1},
          {1.5f, -0.5f},
          {2, -3},
          {0, -1.5f},
          {-2, -3},
          {-1.5f, -0.5f},
          {-3, 1},
          {-1, 1}},
         0},
    };
    for (const Case& c : cases) {
        ConvexPieces split = splitIntoConvexPieces(c.outline);
        EXPECT_EQ(split.problem, OutlineProblem::None) << c.what;
        if (c.pieces) {
            EXPECT_EQ(split.pieces.size(), c.pieces) << c.what;
        }
        float covered = 0;
        for (const auto& piece : split.pieces) {
            EXPECT_GE(piece.size(), 3u) << c.what;
            EXPECT_LE(piece.size(), 8u) << c.what;
            EXPECT_TRUE(convexCounterClockwise(piece)) << c.what;
            covered += area(piece);
        }
        // The outline may be clockwise and so have a negative area, while the pieces are all
        // counter-clockwise and add up to a positive one.
        EXPECT_NEAR(covered, std::abs(area(c.outline)), 1e-4)
            << c.what << ": pieces neither overlap nor leave gaps";
    }
}

TEST(ConvexPieces, ReportsOutlinesWithoutASoundInside) {
    struct Case {
        const char* what;
        std::vector<Vec2> outline;
        OutlineProblem problem;
        bool hasPieces;
    };
    // Three equal points pass the count and fail on area, so the count is taken before repeated
    // points are dropped.
    const Case cases[] = {
        {"two points", {{0, 0}, {1, 1}}, OutlineProblem::TooFewPoints, false},
        {"points in a line", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, OutlineProblem::NoArea, false},
        {"one point three times", {{1, 1}, {1, 1}, {1, 1}}, OutlineProblem::NoArea, false},
        {"not a number", {{0, 0}, {NAN, 0}, {1, 1}}, OutlineProblem::NoArea, false},
        {"bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, OutlineProblem::CrossesItself, true},
    };
    for (const Case& c : cases) {
        ConvexPieces split = splitIntoConvexPieces(c.outline);
        EXPECT_EQ(split.problem, c.problem) << c.what;
        EXPECT_EQ(!split.pieces.empty(), c.hasPieces) << c.what;
        EXPECT_NE(std::string(describe(split.problem)), "") << c.what;
    }
    // The signed area of this bow tie is 0, as its two halves cancel, so it has to be told apart
    // from an outline without area. Its corners are those of a 2 x 2 square, hence a hull of area
    // 4.
    ConvexPieces hull = splitIntoConvexPieces(std::vector<Vec2>{{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    ASSERT_EQ(hull.pieces.size(), 1u);
    EXPECT_NEAR(area(hull.pieces[0]), 4, 1e-5) << "a crossing outline falls back to its convex hull";
}

// The one definition of the house grid that art and placement share.
#include "game/house/placement/IsoGeometry.h"

#include <gtest/gtest.h>

namespace iso = game::iso;

namespace {
// Width counts the columns (j in the loops below) and height the rows (i).
struct Footprint {
    int width, height;
};
// Covers a single cell, squares, and shapes longer in either direction. Those with a width or
// height of 1 have no neighbour to measure a step against.
const Footprint kFootprints[] = {{1, 1}, {2, 2}, {3, 3}, {2, 8}, {7, 4}, {5, 3}, {1, 2}, {6, 7}};
} // namespace

TEST(IsoGeometry, FloorEyesAreCentredAndOneCellApart) {
    for (auto f : kFootprints) {
        // Eyes centred on the origin cancel out, so their x and y each add up to zero.
        float sx = 0, sy = 0;
        for (int i = 0; i < f.height; ++i)
            for (int j = 0; j < f.width; ++j) {
                auto e = iso::floorEye(i, j, f.width, f.height);
                sx += e.x;
                sy += e.y;
                if (j + 1 < f.width) {
                    auto n = iso::floorEye(i, j + 1, f.width, f.height);
                    EXPECT_NEAR(n.x - e.x, iso::kColumnStep.x, 1e-5f);
                    EXPECT_NEAR(n.y - e.y, iso::kColumnStep.y, 1e-5f);
                }
            }
        // The tolerance is wider than for a single step because rounding adds up over as many as
        // 42 cells (6 by 7).
        EXPECT_NEAR(sx, 0, 1e-3f) << f.width << "x" << f.height;
        EXPECT_NEAR(sy, 0, 1e-3f) << f.width << "x" << f.height;
    }
}

TEST(IsoGeometry, FloorFootprintEnclosesItsEyesAndHasTheStatedExtent) {
    for (auto f : kFootprints) {
        auto d = iso::floorFootprint(f.width, f.height);
        EXPECT_NEAR(d.right.x - d.left.x, iso::floorFootprintWidth(f.width, f.height), 1e-4f);
        EXPECT_NEAR(d.top.y - d.bottom.y, iso::floorFootprintHeight(f.width, f.height), 1e-4f);
        for (int i = 0; i < f.height; ++i)
            for (int j = 0; j < f.width; ++j) {
                auto e = iso::floorEye(i, j, f.width, f.height);
                // Strict comparisons against the outermost corners: this tests the box around the
                // footprint, not its slanted edges.
                EXPECT_GT(e.x, d.left.x);
                EXPECT_LT(e.x, d.right.x);
                EXPECT_GT(e.y, d.bottom.y);
                EXPECT_LT(e.y, d.top.y);
            }
    }
}

TEST(IsoGeometry, WallEyesFollowTheWallStepsAndAreCentred) {
    for (auto f : kFootprints) {
        float sx = 0, sy = 0;
        for (int i = 0; i < f.height; ++i)
            for (int j = 0; j < f.width; ++j) {
                auto e = iso::wallEye(i, j, f.width, f.height);
                sx += e.x;
                sy += e.y;
            }
        EXPECT_NEAR(sx, 0, 1e-3f);
        EXPECT_NEAR(sy, 0, 1e-3f);
        auto a = iso::wallEye(0, 0, f.width, f.height);
        if (f.width > 1) {
            auto b = iso::wallEye(0, 1, f.width, f.height);
            // The steps are written out as numbers, so a change to the shared constants shows up
            // here. One column goes 0.72 right and 0.405 up; one row goes 0.81 down, twice that
            // rise.
            EXPECT_NEAR(b.x - a.x, 0.72f, 1e-5f);
            EXPECT_NEAR(b.y - a.y, 0.405f, 1e-5f);
        }
        if (f.height > 1) {
            EXPECT_NEAR(iso::wallEye(1, 0, f.width, f.height).y - a.y, -0.81f, 1e-5f);
        }
        auto q = iso::wallFootprint(f.width, f.height);
        EXPECT_NEAR(q.topRight.x - q.topLeft.x, iso::wallFootprintWidth(f.width), 1e-4f);
        // The wall climbs to the right, so its full height runs from the bottom left corner to the
        // top right one.
        EXPECT_NEAR(q.topRight.y - q.bottomLeft.y, iso::wallFootprintHeight(f.width, f.height), 1e-4f);
    }
}

TEST(IsoGeometry, PixelSizesAtTheReferenceDensity) {
    // At 100 pixels per unit, each column or row of a floor adds 72 to the width and 40.5 to the
    // height: 2 by 2 gives 4 * 72 = 288 and 4 * 40.5 = 162.
    EXPECT_EQ(iso::floorFootprintPixelWidth(2, 2), 288);
    EXPECT_EQ(iso::floorFootprintPixelHeight(2, 2), 162);
    EXPECT_EQ(iso::floorFootprintPixelWidth(7, 4), 792);
    EXPECT_EQ(iso::wallFootprintPixelWidth(5), 360);
    // Five columns rise 5 * 40.5 = 202.5 and five rows add 5 * 81 = 405; the sum, 607.5, becomes
    // 608 whole pixels.
    EXPECT_EQ(iso::wallFootprintPixelHeight(5, 5), 608);
    EXPECT_EQ(iso::floorFootprintPixelWidth(2, 2, 50.0f), 144) << "a lower density scales every size";
}

// The roof picture as the house shows it: placed at the origin of the storey above the top one, its
// eaves rest on the top storey's walls, it covers the back corner, and the walls under it stay in view.
#include "game/house/placement/IsoGeometry.h"
#include "tools/artgen/Art.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace artgen;
namespace iso = game::iso;

namespace {

// The house stacks its storeys this far apart; the roof object stands one step above the top storey.
constexpr float kStoreyHeight = 6.89f;
constexpr float kHalfWidth = iso::kRoomCells * iso::kStepX;
constexpr float kWallTop = iso::kRoomWallRows * 2 * iso::kStepY;

// Where the top storey's walls end at x (back corner at x = 0), relative to the roof object.
float wallTopY(float x) {
    return kWallTop + (iso::kRoomCells * iso::kStepY) * (1 - std::fabs(x) / kHalfWidth) - kStoreyHeight;
}

struct Placed {
    Canvas canvas;
    Pivot pivot;

    // The picture's coverage over a point given in world units relative to the roof object; nothing
    // beyond the picture's edge.
    float alphaAt(float x, float y) const {
        float px = pivot.x * canvas.width() + x * iso::kPixelsPerUnit;
        float py = (1 - pivot.y) * canvas.height() - y * iso::kPixelsPerUnit;
        int ix = int(std::floor(px)), iy = int(std::floor(py));
        if (ix < 0 || iy < 0 || ix >= canvas.width() || iy >= canvas.height()) return 0;
        return canvas.alpha(ix, iy);
    }
};

Placed draw() {
    Placed r;
    r.canvas = roofPicture(&r.pivot);
    return r;
}

const Placed& roof() {
    static const Placed drawn = draw();
    return drawn;
}

} // namespace

TEST(RoofArt, EavesRestOnTheTopStoreysWalls) {
    const Placed& r = roof();
    ASSERT_FALSE(r.canvas.empty());
    for (float x = -kHalfWidth; x <= kHalfWidth + 1e-3f; x += kHalfWidth / 8) {
        float top = wallTopY(x);
        EXPECT_GT(r.alphaAt(x, top + 0.05f), 0.95f) << "the eave covers the wall's top edge at x " << x;
        if (std::fabs(x) < kHalfWidth * 0.8f) {
            EXPECT_GT(r.alphaAt(x, top + 0.4f), 0.95f) << "tiles above the edge at x " << x;
        }
        EXPECT_LT(r.alphaAt(x, top - 0.5f), 0.5f) << "at most a soft shadow on the wall at x " << x;
        EXPECT_LT(r.alphaAt(x, top - 1.2f), 0.02f) << "the wall shows below the eaves at x " << x;
    }
}

TEST(RoofArt, CoversTheBackCornerWithAPeak) {
    const Placed& r = roof();
    for (float rise : {0.3f, 1.0f, 2.0f})
        EXPECT_GT(r.alphaAt(0, wallTopY(0) + rise), 0.95f) << rise;
    // The eaves reach a little past the walls' outer corners, so the walls never poke out.
    EXPECT_GT(r.alphaAt(-kHalfWidth - 0.2f, wallTopY(kHalfWidth) + 0.02f), 0.5f);
    EXPECT_GT(r.alphaAt(kHalfWidth + 0.2f, wallTopY(kHalfWidth) + 0.02f), 0.5f);
    EXPECT_EQ(r.canvas.alpha(0, 0), 0) << "the corners of the picture are clear";
}

TEST(RoofArt, TheSamePixelsEveryTime) {
    const Placed& a = roof();
    Placed b = draw();
    ASSERT_EQ(a.canvas.width(), b.canvas.width());
    ASSERT_EQ(a.canvas.height(), b.canvas.height());
    EXPECT_EQ(a.pivot.x, b.pivot.x);
    EXPECT_EQ(a.pivot.y, b.pivot.y);
    EXPECT_EQ(a.canvas.toRgba8(), b.canvas.toRgba8());
}

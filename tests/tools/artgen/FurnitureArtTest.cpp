// Furniture pictures: sized by the grid, standing on their footprint, deterministic, with working
// window masks and litter-box layers.
#include "tools/artgen/FurnitureArt.h"

#include "game/house/placement/IsoGeometry.h"
#include "tools/artgen/Vec.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace artgen;
namespace iso = game::iso;

namespace {

// The tables describe sample pieces, requestFor turns a row into a drawing request, and
// drawFurniture returns a canvas with its pivot and scale. The tests then measure that canvas
// against the footprint sizes from the game's own grid geometry, so pictures and placement cannot
// drift apart. footprintCentre links the two by turning pivot and offset into a pixel position.
// The last tests draw one piece several times, changing only its variant or layer, and compare the
// pixels.
struct Piece {
    const char* type0;
    const char* type1;
    const char* key;
    // In grid cells, as the footprint functions take them.
    int width, height;
    // In world units, with y pointing up; multiplied by the picture's pixelsPerUnit to get pixels.
    float offsetX, offsetY;
    bool fillsFootprint = false; // a box-like piece reaches the footprint's front corner
};

// Rows that leave out the last value are not box-like. The repeatability test takes element 1 by
// its position.
const Piece kFloorPieces[] = {
    {"furnitureOnFloor", "床", "t_0007_床47", 7, 4, -0.46f, 2.06f, true},
    {"furnitureOnFloor", "桌子", "树桩茶几33", 3, 3, -0.02f, 0.6f},
    {"furnitureOnFloor", "植物", "19法式ty_0000_11琴叶榕-大", 1, 1, 0.0f, 0.4f},
    {"furnitureOnFloor", "柜子", "冰箱235", 2, 3, 0.1f, 1.2f},
    {"furnitureOnFloor", "地面灯具", "0_0016_南瓜22", 2, 2, 0.01f, 0.51f},
    {"furnitureOnFloor", "沙发", "懒人沙发53", 5, 3, 0.0f, 0.9f},
    {"地毯", "地毯", "猫爪地毯5X4 (3)", 5, 3, -0.53f, 0.6f, true},
    {"furnitureOnFloor", "toilet", "猫砂盆221", 2, 2, 0.0f, 0.79f, true},
};

// The window must stay first: the mask test takes element 0.
const Piece kWallPieces[] = {
    {"furnitureOnWall", "窗户", "秋日木窗5X5", 5, 5, -0.78f, -0.88f},
    {"furnitureOnWall", "壁灯", "1壁灯22", 2, 3, 0.06f, -0.205f},
    {"furnitureOnWall", "壁挂装饰", "nmxz_0023_钟33", 3, 3, 0.0f, 0.0f},
};

// Variant and layer keep their defaults; a test that needs others changes them on its own copy.
FurnitureRequest requestFor(const Piece& p) {
    FurnitureRequest r;
    r.key = p.key;
    r.type0 = p.type0;
    r.type1 = p.type1;
    r.width = p.width;
    r.height = p.height;
    r.offsetX = p.offsetX;
    r.offsetY = p.offsetY;
    r.lightColor = "ECA58E";
    return r;
}

// Where the footprint's centre is in the picture, found from the pivot and the layer offset alone:
// this is what the game does when it places the layer at its offset.
Vec footprintCentre(const FurniturePicture& pic, const FurnitureRequest& r) {
    // The pivot is a fraction of the picture measured from the bottom, while canvas rows count
    // from the top, hence 1 - y: a pivot y of 0.25 in a picture 400 high is row 300. The offset is
    // then undone, with y flipped again: at 100 pixels per unit, an offset of (-0.46, 2.06) puts
    // the centre 46 pixels right of the pivot and 206 below it.
    float px = pic.pivot.x * pic.canvas.width(), py = (1.0f - pic.pivot.y) * pic.canvas.height();
    return {px - r.offsetX * pic.pixelsPerUnit, py + r.offsetY * pic.pixelsPerUnit};
}

} // namespace

TEST(FurnitureArt, FloorPicturesAreAsWideAsTheirFootprint) {
    for (auto& piece : kFloorPieces) {
        auto r = requestFor(piece);
        auto pic = drawFurniture(r);
        EXPECT_EQ(pic.canvas.width(),
                  iso::floorFootprintPixelWidth(piece.width, piece.height) + 2 * kFurnitureMargin)
            << piece.key;
        // The width function has to agree with the drawn picture exactly, since it gives the width
        // from the request alone.
        EXPECT_EQ(furniturePictureWidth(r), pic.canvas.width()) << piece.key;
        // Only a lower limit, because furniture rises above the floor it stands on.
        EXPECT_GE(pic.canvas.height(), iso::floorFootprintPixelHeight(piece.width, piece.height))
            << piece.key;
    }
}

TEST(FurnitureArt, FloorPicturesStandOnTheirFootprint) {
    for (auto& piece : kFloorPieces) {
        auto r = requestFor(piece);
        auto pic = drawFurniture(r);
        Vec centre = footprintCentre(pic, r);
        float halfW = iso::floorFootprintWidth(piece.width, piece.height) * 0.5f * pic.pixelsPerUnit;
        float halfH = iso::floorFootprintHeight(piece.width, piece.height) * 0.5f * pic.pixelsPerUnit;
        // Pixels under half alpha, such as soft edges, do not count as part of the piece.
        auto solid = pic.canvas.opaqueBounds(0.5f);
        // The solid part stands inside the footprint (give or take its outline), centred on it; a box-like
        // piece reaches down to the footprint's front corner.
        EXPECT_LE(float(solid.y1), centre.y + halfH + 6.0f) << piece.key;
        // Rows grow downward, so centre.y - halfH is the footprint's back corner and centre.y +
        // halfH its front one. The top of the piece is not checked, as it may rise freely.
        EXPECT_GT(float(solid.y1), centre.y - halfH) << piece.key;
        if (piece.fillsFootprint) {
            // Together with the limit of 6 above, the bottom of a box-like piece may end at most
            // 16 pixels short of the front corner and 6 past it.
            EXPECT_NEAR(float(solid.y1), centre.y + halfH, 16.0f) << piece.key;
        }
        EXPECT_GE(float(solid.x0), centre.x - halfW - kFurnitureMargin) << piece.key;
        EXPECT_LE(float(solid.x1), centre.x + halfW + kFurnitureMargin) << piece.key;
        // The allowed shift grows with the piece: 60 pixels for a half width of 200.
        EXPECT_NEAR((solid.x0 + solid.x1) * 0.5f, centre.x, halfW * 0.3f) << piece.key;
    }
}

TEST(FurnitureArt, WallPicturesCoverTheirWallFootprint) {
    for (auto& piece : kWallPieces) {
        auto r = requestFor(piece);
        auto pic = drawFurniture(r);
        // A wall piece also has thickness, which widens the picture; the part of a pixel left over
        // is rounded up so that it fits.
        int depth = int(std::ceil(kWallDepthCells * iso::kStepX * iso::kPixelsPerUnit));
        EXPECT_EQ(pic.canvas.width(),
                  iso::wallFootprintPixelWidth(piece.width) + depth + 2 * kFurnitureMargin)
            << piece.key;
        EXPECT_GE(pic.canvas.height(), iso::wallFootprintPixelHeight(piece.width, piece.height)) << piece.key;
        Vec centre = footprintCentre(pic, r);
        // The two alphas are added so that paint at either spot is enough, even if the other falls
        // in a gap.
        EXPECT_GT(pic.canvas.alpha(int(centre.x), int(centre.y)) +
                      pic.canvas.alpha(int(centre.x), int(centre.y) - 20),
                  0.0f)
            << piece.key << ": something hangs over the middle of the footprint";
    }
}

TEST(FurnitureArt, SameRequestSamePixelsOtherVariantOtherColours) {
    auto r = requestFor(kFloorPieces[1]);
    auto a = drawFurniture(r).canvas.toRgba8();
    auto b = drawFurniture(r).canvas.toRgba8();
    EXPECT_EQ(a, b);
    FurnitureRequest chair;
    chair.key = "t_0001_22椅子";
    chair.type0 = "furnitureOnFloor";
    chair.type1 = "椅子";
    chair.width = chair.height = 2;
    auto v0 = drawFurniture(chair).canvas.toRgba8();
    chair.variant = 1;
    auto v1 = drawFurniture(chair).canvas.toRgba8();
    // This compares byte counts, four for each pixel, so it checks the area and not width and
    // height separately.
    EXPECT_EQ(v0.size(), v1.size()) << "a colour variant keeps the shape and size";
    EXPECT_NE(v0, v1);
}

TEST(FurnitureArt, WindowOpeningIsSeeThroughAndItsMaskCoversIt) {
    auto r = requestFor(kWallPieces[0]);
    auto window = drawFurniture(r);
    r.layer = FurnitureLayer::Mask;
    auto mask = drawFurniture(r);
    // The loop below reads both pictures at the same x and y, so a difference in size must stop
    // the test here.
    ASSERT_EQ(window.canvas.width(), mask.canvas.width());
    ASSERT_EQ(window.canvas.height(), mask.canvas.height());
    int opaqueMask = 0, seeThrough = 0;
    for (int y = 0; y < mask.canvas.height(); ++y)
        for (int x = 0; x < mask.canvas.width(); ++x)
            if (mask.canvas.alpha(x, y) > 0.99f) {
                ++opaqueMask;
                // Alpha below 0.6 counts as open, so a faintly painted pane still passes. For
                // 20000 mask pixels, more than 12000 must be open.
                if (window.canvas.alpha(x, y) < 0.6f) ++seeThrough;
            }
    EXPECT_GT(opaqueMask, 10000) << "the opening of a 5x5 window is large";
    EXPECT_GT(seeThrough, opaqueMask * 0.6) << "most of the opening lets the scene behind show";
}

TEST(FurnitureArt, LitterBoxLayersSplitFrontFromBack) {
    FurnitureRequest r;
    r.key = "猫砂盆221";
    r.type0 = "furnitureOnFloor";
    r.type1 = "toilet";
    r.width = r.height = 2;
    auto whole = drawFurniture(r);
    r.layer = FurnitureLayer::Upper;
    auto upper = drawFurniture(r);
    r.layer = FurnitureLayer::Lower;
    auto lower = drawFurniture(r);
    // Counts pixels more than half opaque; each true comparison adds 1.
    auto count = [](const Canvas& c) {
        int n = 0;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x)
                n += c.alpha(x, y) > 0.5f;
        return n;
    };
    EXPECT_GT(count(lower.canvas), count(upper.canvas))
        << "the tray and its sand are behind, the rims in front";
    EXPECT_GT(count(upper.canvas), 0);
    // Equality is allowed because the front rims may lie wholly over pixels the lower layer
    // already covers.
    EXPECT_GE(count(whole.canvas), count(lower.canvas));
}

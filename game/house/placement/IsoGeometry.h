// The isometric grid of the house, in world units, shared by the house code (grids, eyes, snapping,
// drawing order) and the art generator (picture sizes and pivots). It is deliberately free of the
// engine: plain floats, constexpr where it can be, so a tool can include it without linking anything.
//
// The grid in one picture (world y up):
//
//                 top
//               /     \          a floor cell is a diamond 1.44 wide and 0.81 tall: its edges are
//   left wall  /       \  right  kRowStep (up-right) and kColumnStep (down-right)
//             /  floor  \  wall
//         left           right   the left wall rises along the left-top edge, the right wall along
//             \         /        the top-right edge; a wall cell is a slanted parallelogram with
//               \     /          edges kWallColumnStep (up-right) and kWallRowStep (straight down)
//               bottom
//
// A piece's footprint is `width` x `height` cells (catalogue values): on the floor, `width` cells run
// along kColumnStep and `height` cells along kRowStep; on a wall, `width` columns run along the wall and
// `height` rows down it. Footprints are centred on the piece's local origin, as its eyes are.
#pragma once

#include <algorithm>
#include <cmath>

namespace game::iso {

struct Point {
    float x = 0, y = 0;
    constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator*(float s) const { return {x * s, y * s}; }
};

// One step between neighbouring eyes: 0.72 across and 0.405 up, a slope of 9/16, the same slope for
// the floor's edges and the walls' rows, so wall pieces line up with the floor under them.
constexpr float kStepX = 0.72f;
constexpr float kStepY = 0.405f;

// Floor: the next row (eye index i) goes up-right, the next column (eye index j) down-right.
constexpr Point kRowStep{kStepX, kStepY};
constexpr Point kColumnStep{kStepX, -kStepY};
// Wall: the next column goes up-right along the wall, the next row drops by two steps.
constexpr Point kWallColumnStep{kStepX, kStepY};
constexpr Point kWallRowStep{0.0f, -2.0f * kStepY};

// Size of one floor cell's diamond.
constexpr float kCellWidth = 2.0f * kStepX;
constexpr float kCellHeight = 2.0f * kStepY;

// The reference density of the art: a picture drawn at this density shows at its natural size.
constexpr float kPixelsPerUnit = 100.0f;

// A table-like piece's surface stands this far above its footprint per unit of catalogue
// `tableHeight` (the placement code puts table eyes at eye + (0, tableHeight / 0.55)).
constexpr float kTableRisePerHeight = 1.0f / 0.55f;
constexpr float tableSurfaceRise(float tableHeight) {
    return tableHeight > 0 ? tableHeight * kTableRisePerHeight : 0;
}

// Local position of floor eye (row i, column j) of a width x height footprint, centred on the origin.
constexpr Point floorEye(int i, int j, int width, int height) {
    float a = float(i + j) - float(width + height - 2) * 0.5f;
    float b = float(i - j) - float(height - width) * 0.5f;
    return {a * kStepX, b * kStepY};
}

// Local position of wall eye (row i, column j), already shifted so the footprint is centred.
constexpr Point wallEye(int i, int j, int width, int height) {
    float x = (float(j) - 0.5f * float(width) + 0.5f) * kStepX;
    float y = float(j - 2 * i) * kStepY;
    float lastY = float((width - 1) - 2 * (height - 1)) * kStepY;
    return {x, y + (0.0f - lastY) * 0.5f};
}

// The four corners of a floor footprint: left, top, right, bottom.
struct Diamond {
    Point left, top, right, bottom;
};
constexpr Diamond floorFootprint(int width, int height) {
    Point halfRow = kRowStep * 0.5f, halfColumn = kColumnStep * 0.5f;
    Point origin = floorEye(0, 0, width, height) - halfRow - halfColumn; // left corner
    return {origin, origin + kRowStep * float(height),
            origin + kRowStep * float(height) + kColumnStep * float(width),
            origin + kColumnStep * float(width)};
}

// The four corners of a wall footprint: top-left, top-right, bottom-right, bottom-left.
struct Quad {
    Point topLeft, topRight, bottomRight, bottomLeft;
};
constexpr Quad wallFootprint(int width, int height) {
    Point origin = wallEye(0, 0, width, height) - kWallColumnStep * 0.5f - kWallRowStep * 0.5f; // top-left
    return {origin, origin + kWallColumnStep * float(width),
            origin + kWallColumnStep * float(width) + kWallRowStep * float(height),
            origin + kWallRowStep * float(height)};
}

// Extent of a footprint in world units: a floor footprint is (w + h) steps wide and tall, a wall
// footprint is w steps wide and 2h + w steps tall.
constexpr float floorFootprintWidth(int width, int height) {
    return float(width + height) * kStepX;
}
constexpr float floorFootprintHeight(int width, int height) {
    return float(width + height) * kStepY;
}
constexpr float wallFootprintWidth(int width) {
    return float(width) * kStepX;
}
constexpr float wallFootprintHeight(int width, int height) {
    return float(width + 2 * height) * kStepY;
}

// The room of one storey: a square floor of kRoomCells x kRoomCells cells and two walls kRoomCells
// columns wide and kRoomWallRows rows high: each storey has three 8 x 8 grids (floor, left wall,
// right wall), and the cats choose their places among those 3 x 64 cells. The floor is 11.52 units
// wide, framed by the house camera's start size of 14 (15.75 units across the portrait screen).
// Wallpapers are drawn to fill one wall (the right wall shows the same picture mirrored) and
// floorboards to fill the floor diamond.
constexpr int kRoomCells = 8;
constexpr int kRoomWallRows = 8;

// The same extents in pixels of art drawn at `pixelsPerUnit`, rounded to whole pixels.
inline int toPixels(float units, float pixelsPerUnit = kPixelsPerUnit) {
    return int(std::lround(units * pixelsPerUnit));
}
inline int floorFootprintPixelWidth(int width, int height, float ppu = kPixelsPerUnit) {
    return toPixels(floorFootprintWidth(width, height), ppu);
}
inline int floorFootprintPixelHeight(int width, int height, float ppu = kPixelsPerUnit) {
    return toPixels(floorFootprintHeight(width, height), ppu);
}
inline int wallFootprintPixelWidth(int width, float ppu = kPixelsPerUnit) {
    return toPixels(wallFootprintWidth(width), ppu);
}
inline int wallFootprintPixelHeight(int width, int height, float ppu = kPixelsPerUnit) {
    return toPixels(wallFootprintHeight(width, height), ppu);
}

} // namespace game::iso

// Where a cat stands on its storey, and where its four probe points ("eyes") sit: pure rules,
// used by CatController.
//
// A storey's floor has placement grids of 8 x 8 cells. The cat draws one cell of all of them
// (a = 0 .. cells - 1; grid g = a / 64, cell c = a mod 64) and stands beside it, so it never
// covers the cell's centre exactly:
//
//   cell                                         the cat stands at cell position +
//   c = 63 (a grid's last cell)                  (-0.4, 0, -5)
//   a mod 8 = 7 (the last cell of a row)         (0, -0.23, -5)
//   121 <= a <= 127 or 185 <= a <= 191           (0, +0.23, -5)   last row of grid 1 or 2, less
//                                                                 its first cell
//   any other cell                               (+0.4, 0, -5)    grid 0's last row included
//
// z - 5 puts the cat in front of the floor it stands on.
#pragma once

#include "engine/base/Math.h"

namespace game::catplacement {

inline constexpr int kCellsPerGrid = 64;
inline constexpr int kCellsPerRow = 8;

struct CellPick {
    int grid = 0;
    int cell = 0;
};

constexpr CellPick cellOf(int a) {
    return {a / kCellsPerGrid, a % kCellsPerGrid};
}

// The offset from the chosen cell's world position to the cat's (the table above).
constexpr engine::Vec3 standingOffset(int a) {
    int c = a % kCellsPerGrid;
    if (c == kCellsPerGrid - 1) return {-0.4f, 0.0f, -5.0f};
    if (a % kCellsPerRow == kCellsPerRow - 1) return {0.0f, -0.23f, -5.0f};
    if ((a >= 121 && a <= 127) || (a >= 185 && a <= 191)) return {0.0f, 0.23f, -5.0f};
    return {0.4f, 0.0f, -5.0f};
}

// Settings of a cat's footprint and probe spread (the cat template's values).
struct ProbeSettings {
    int widthNum = 2; // footprint in cells along the two grid axes
    int heightNum = 2;
    float gridNum = 8; // cells across the grid's drawing
    float width = 9;   // size of the grid's drawing
    float height = 4.5f;
    float eyeScale = 1; // spread of the probe points
};

// Local position of probe (p, q), p and q in {0, 1}, under the cat's eye parent:
//   x = (p + q - (widthNum + heightNum - 2) / 2) * width * 0.5 * eyeScale / gridNum
//   y = (p - q - (heightNum - widthNum) / 2) * height * 0.55 * eyeScale / gridNum
// in floating point (an odd sum gives a half). A gridNum of 0 is treated as 1.
engine::Vec3 probePosition(int p, int q, const ProbeSettings& s);

// Settings whose probe steps are exactly one step of the house's isometric grid (0.72 across,
// 0.405 up), so that the probes of a 2 x 2 footprint sit on four neighbouring cell centres.
ProbeSettings isoProbeSettings(int widthNum = 2, int heightNum = 2, float gridNum = 8);

} // namespace game::catplacement

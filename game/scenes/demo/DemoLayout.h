// Tuning of the demo scene, shared by its builder and its components. World units: the
// camera shows 19.2 units of height, so one unit is 100 pixels of the 1080 x 1920 screen.
#pragma once

#include "engine/base/Math.h"

namespace game::demo {

// Physics layers: cells answer the piece's point query, the piece answers the pointer's.
constexpr int kCellLayer = 8;
constexpr int kPieceLayer = 9;

// A 5 x 5 isometric grid of 2:1 diamonds, 2 units wide and 1 unit tall.
constexpr int kGridSize = 5;
constexpr engine::Vec2 kCellSize{2.0f, 1.0f};
// Centre of cell (0, 0), the bottom corner of the grid.
constexpr engine::Vec2 kGridOrigin{0.0f, -2.5f};

// Centre of cell (column i, row j): columns run up to the right, rows up to the left.
constexpr engine::Vec2 cellCentre(int i, int j) {
    return {kGridOrigin.x + (i - j) * kCellSize.x / 2, kGridOrigin.y + (i + j) * kCellSize.y / 2};
}

// Where the cat bed waits before it is placed.
constexpr engine::Vec2 kPieceStart{2.5f, -4.5f};
constexpr engine::Vec2 kPieceSize{1.2f, 1.0f};

constexpr engine::Vec2 kLampPosition{-3.2f, 1.6f};

// The lamp glows from 18:00 until 06:00 on the device clock.
constexpr int kNightStartsAtHour = 18;
constexpr int kNightEndsAtHour = 6;

} // namespace game::demo

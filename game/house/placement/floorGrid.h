// The placement grids of a storey: one floorGrid per floor surface, one wallGrid per wall. Each
// lays N x N copies of its cell template (`point`) out as children, named by their running
// number ("0", "1", ... in creation order) and scaled by 1/N, rows a outer, columns c inner:
//
//   floor cell (a, c)   x = (c + 1 + a) * width / N,   y = (c - a) * height / N   (a diamond)
//   wall cell (a, c)    x = (c + 0.5) * width / N,     y = (c - 2a) * height / N  (a slanted wall)
//
// For every eye of a piece to snap onto a cell centre the steps must be the eyes' steps:
// width / N = iso::kStepX and height / N = iso::kStepY (setIsoSteps does that). The cell
// template carries the cell's tag ("floor", "wall" or "rightWall") and a collider authored at N
// times the cell's size, since the copy is scaled by 1/N. A storey's cell is found by name: the
// object three levels above it (cell, grid, storey part, storey) is named with the storey index.
//
// A floor grid lays its cells out when it is created (Awake), a wall grid just before its
// first frame (Start); build() does it at once for a builder that needs the cells earlier.
// Either way the cells are made once: a copy of a built grid keeps its copied cells.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace game {

class PlacementGrid : public engine::Component {
public:
    std::shared_ptr<engine::GameObject> point; // the cell template
    float gridNum = 8;                         // N, cells per side
    float width = 0;                           // extent of the surface
    float height = 0;
    std::vector<engine::Ref<engine::GameObject>> grids; // the cells, in creation order

    // Sets width and height so that one cell step is the eyes' step.
    void setIsoSteps();
    // Lays the cells out unless they exist. Returns how many cells the grid holds.
    size_t build();
    bool built() const { return !grids.empty(); }

    void remapRefs(const engine::RefRemap& map) override;

protected:
    virtual engine::Vec3 cellPosition(int row, int column) const = 0;
};

class floorGrid final : public PlacementGrid {
    ENGINE_COMPONENT(floorGrid)
public:
    void Awake() override { build(); }

protected:
    engine::Vec3 cellPosition(int row, int column) const override;
};

class wallGrid final : public PlacementGrid {
    ENGINE_COMPONENT(wallGrid)
public:
    void Start() override { build(); }

protected:
    engine::Vec3 cellPosition(int row, int column) const override;
};

// An empty marker on a storey's furniture surface; nothing reads more than its presence.
class furnitureGrid final : public engine::Component {
    ENGINE_COMPONENT(furnitureGrid)
};

} // namespace game

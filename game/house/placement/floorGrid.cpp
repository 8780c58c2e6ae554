/*
 * Fills a surface with copies of one cell template, numbered and placed by row and column. build
 * does the work for both kinds of grid, and each subclass supplies only cellPosition. Width and
 * height are read while the cells are laid out, so setIsoSteps has to run before build; later
 * changes move no cell.
 */
#include "game/house/placement/floorGrid.h"

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "game/house/placement/IsoGeometry.h"

#include <cmath>
#include <string>

namespace game {

void PlacementGrid::setIsoSteps() {
    // With gridNum 8 this gives 5.76 by 3.24.
    width = iso::kStepX * gridNum;
    height = iso::kStepY * gridNum;
}

size_t PlacementGrid::build() {
    // A copied grid arrives with its cells listed, so it must not lay out a second set.
    if (built()) return grids.size();
    const int n = int(std::lround(gridNum));
    if (!point || n <= 0) {
        if (n > 0)
            log().warning(std::string(typeName()) + " on " + gameObject().name() + " has no cell template");
        return 0;
    }
    const float inv = 1.0f / gridNum;
    int k = 0;
    grids.reserve(size_t(n) * size_t(n));
    for (int a = 0; a < n; ++a) {
        for (int c = 0; c < n; ++c) {
            engine::GameObject* cell = scene().Instantiate(*point, &gameObject());
            // With n = 8, cell (2, 3) is named "19".
            cell->setName(std::to_string(k++));
            cell->transform().setLocalPosition(cellPosition(a, c));
            cell->transform().setLocalScale({inv, inv, inv});
            grids.emplace_back(cell);
        }
    }
    return grids.size();
}

void PlacementGrid::remapRefs(const engine::RefRemap& map) {
    for (auto& g : grids)
        map.apply(g);
}

// With the eyes' steps, cell (0, 0) lies at (0.72, 0) and cell (1, 0) at (1.44, -0.405).
engine::Vec3 floorGrid::cellPosition(int a, int c) const {
    return {float(c + 1 + a) * width / gridNum, float(c - a) * height / gridNum, 0};
}

// With the eyes' steps, cell (1, 2) lies at (1.8, 0): one row down cancels two columns up.
engine::Vec3 wallGrid::cellPosition(int a, int c) const {
    return {(float(c) + 0.5f) * width / gridNum, float(c - 2 * a) * height / gridNum, 0};
}

} // namespace game

/*
 * Lays children out as equal cells in rows and columns. shapeOf turns the constraint, the child
 * count and the rect size into a grid shape, which arrangeChildren uses to place the children and
 * columnCount and rowCount report. preferredSize works apart from it: the width comes from the
 * child count and settings alone, but a flexible grid's height depends on how many columns fit the
 * rect's current width. That width has to be settled before the preferred height is read.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
// Rounds up, so 7 children in lines of 3 need (7 + 3 - 1) / 3 = 3 lines. A divisor of zero or less
// returns a instead of dividing.
int ceilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}
// n cells have only n - 1 gaps, so one spacing is added to the available length: 320 with cells of
// 100 and gaps of 10 gives 330.001 / 110, which is 3. The 0.001 keeps rounding error from losing a
// cell that fits exactly. The result is at least 1, even when no cell fits.
int fitting(float available, float cell, float spacing) {
    // A step of zero or less cannot be divided by; the huge count means no limit, and shapeOf
    // clamps it to the number of children.
    if (cell + spacing <= 0) return 1 << 20;
    return std::max(1, static_cast<int>(std::floor((available + spacing + 0.001f) / (cell + spacing))));
}
} // namespace

int GridLayoutGroup::columnsFor(int count, float width) const {
    switch (constraint_) {
    case GridConstraint::FixedColumnCount:
        return constraintCount_;
    case GridConstraint::FixedRowCount:
        return std::max(1, ceilDiv(count, constraintCount_));
    case GridConstraint::Flexible:
        break;
    }
    return fitting(width - padding_.horizontal(), cellSize_.x, spacing_.x);
}

namespace {
struct GridShape {
    int perMainAxis = 1, columns = 1, rows = 1;
};
} // namespace

static GridShape shapeOf(const GridLayoutGroup& g, int count, Vec2 size, const Padding& pad) {
    int cellsX = 1, cellsY = 1;
    Vec2 cell = g.cellSize(), spacing = g.spacing();
    switch (g.constraint()) {
    case GridConstraint::FixedColumnCount:
        cellsX = g.constraintCount();
        if (count > cellsX) cellsY = ceilDiv(count, cellsX);
        break;
    case GridConstraint::FixedRowCount:
        cellsY = g.constraintCount();
        if (count > cellsY) cellsX = ceilDiv(count, cellsY);
        break;
    case GridConstraint::Flexible:
        cellsX = fitting(size.x - pad.horizontal(), cell.x, spacing.x);
        cellsY = fitting(size.y - pad.vertical(), cell.y, spacing.y);
        break;
    }
    GridShape s;
    const int n = std::max(1, count);
    if (g.startAxis() == Axis::Horizontal) {
        // perMainAxis keeps the full line length while columns is cut to the children present: 2
        // children in 5 fixed columns give columns = 2, so alignment uses the width really
        // occupied.
        s.perMainAxis = cellsX;
        s.columns = std::clamp(cellsX, 1, n);
        s.rows = std::clamp(cellsY, 1, std::max(1, ceilDiv(count, cellsX)));
        // Rows are never fewer than the children need, however short the rect is.
        s.rows = std::max(s.rows, ceilDiv(count, cellsX));
    } else {
        s.perMainAxis = cellsY;
        s.rows = std::clamp(cellsY, 1, n);
        s.columns = std::clamp(cellsX, 1, std::max(1, ceilDiv(count, cellsY)));
        s.columns = std::max(s.columns, ceilDiv(count, cellsY));
    }
    return s;
}

int GridLayoutGroup::columnCount() const {
    return shapeOf(*this, static_cast<int>(layoutChildren().size()), rectTransform().size(), padding_)
        .columns;
}

int GridLayoutGroup::rowCount() const {
    return shapeOf(*this, static_cast<int>(layoutChildren().size()), rectTransform().size(), padding_).rows;
}

void GridLayoutGroup::arrangeChildren() {
    auto kids = layoutChildren();
    if (kids.empty()) return;
    const int count = static_cast<int>(kids.size());
    GridShape s = shapeOf(*this, count, rectTransform().size(), padding_);
    Vec2 required{s.columns * cellSize_.x + (s.columns - 1) * spacing_.x,
                  s.rows * cellSize_.y + (s.rows - 1) * spacing_.y};
    float x0 = startOffset(0, required.x), y0 = startOffset(1, required.y);
    // Relies on the order of Corner: odd values are the right-hand corners, and 2 and 3 the lower
    // ones.
    const int corner = static_cast<int>(startCorner_);
    const bool fromRight = corner % 2 == 1, fromBottom = corner / 2 == 1;
    for (int i = 0; i < count; ++i) {
        int col, row;
        if (startAxis_ == Axis::Horizontal) {
            col = i % s.perMainAxis;
            row = i / s.perMainAxis;
        } else {
            col = i / s.perMainAxis;
            row = i % s.perMainAxis;
        }
        // Mirrors the index within the used columns: with 3 of them, column 0 becomes 2.
        if (fromRight) col = s.columns - 1 - col;
        if (fromBottom) row = s.rows - 1 - row;
        placeChild(*kids[i], x0 + (cellSize_.x + spacing_.x) * col, y0 + (cellSize_.y + spacing_.y) * row,
                   cellSize_);
    }
}

float GridLayoutGroup::preferredSize(Axis axis) const {
    const int count = static_cast<int>(layoutChildren().size());
    if (axis == Axis::Horizontal) {
        // A flexible grid aims for a square, so 7 children ask for ceil(2.65) = 3 columns.
        int columns = constraint_ == GridConstraint::FixedColumnCount ? constraintCount_
                      : constraint_ == GridConstraint::FixedRowCount
                          ? ceilDiv(count, constraintCount_)
                          : static_cast<int>(std::ceil(std::sqrt(count)));
        columns = std::max(1, columns);
        return padding_.horizontal() + (cellSize_.x + spacing_.x) * columns - spacing_.x;
    }
    int rows = constraint_ == GridConstraint::FixedColumnCount ? ceilDiv(count, constraintCount_)
               : constraint_ == GridConstraint::FixedRowCount
                   ? constraintCount_
                   : ceilDiv(count, columnsFor(count, rectTransform().size().x));
    rows = std::max(1, rows);
    return padding_.vertical() + (cellSize_.y + spacing_.y) * rows - spacing_.y;
}

} // namespace engine::ui

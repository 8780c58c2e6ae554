// Places children in a grid of equal cells (inventory slots, catalogue tiles), in sibling
// order. startCorner is where the first child goes; startAxis whether the grid fills rows
// (Horizontal) or columns first. The number of columns (or rows) is fixed by the
// constraint, or as many as fit the width (Flexible). childAlignment places the whole grid
// inside the padded rect when it is smaller.
//
// With cell 100 x 100, spacing 10, 3 fixed columns, upper-left start, no padding:
//   child 0 at (0, 0), child 1 at (110, 0), child 2 at (220, 0), child 3 at (0, -110)
//   (anchored positions of each child's top-left corner from the group's top-left)
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup)
public:
    Vec2 cellSize() const { return cellSize_; }
    void setCellSize(Vec2 s) { cellSize_ = s; }
    Vec2 spacing() const { return spacing_; }
    void setSpacing(Vec2 s) { spacing_ = s; }
    Corner startCorner() const { return startCorner_; }
    void setStartCorner(Corner c) { startCorner_ = c; }
    Axis startAxis() const { return startAxis_; }
    void setStartAxis(Axis a) { startAxis_ = a; }
    GridConstraint constraint() const { return constraint_; }
    void setConstraint(GridConstraint c) { constraint_ = c; }
    int constraintCount() const { return constraintCount_; }
    void setConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }

    // Columns and rows the current children take at the current width.
    int columnCount() const;
    int rowCount() const;

    void arrangeChildren() override;
    float preferredSize(Axis axis) const override;

private:
    int columnsFor(int childCount, float width) const;

    Vec2 cellSize_{100, 100};
    Vec2 spacing_{0, 0};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

} // namespace engine::ui

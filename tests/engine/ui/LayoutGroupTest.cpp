/*
 * Builds small UI trees in a UiWorld, runs a frame and checks where layout groups put their
 * children and how tall a fitter makes an object. Settings come before the frame, as the
 * expectations are on the laid-out rectangles; a test that changes settings midway runs another
 * frame before it looks again. The grid table feeds one parameterised body through a shared rig,
 * while the row, column and label tests build their own objects. Expected numbers assume a 1080 x
 * 1920 screen with y up and root elements centred at (540, 960).
 */
#include "engine/ui/LayoutGroup.h"

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

// Inside the namespace: engine::ui::Image, not the renderer's picture type.
namespace engine::ui {

using uitest::UiWorld;

namespace {

// A 600 x 600 grid centred on the screen (top-left corner at (240, 1260)) with n children.
struct GridRig {
    GridLayoutGroup* grid = nullptr;
    std::vector<RectTransform*> cells;
    // The children are made 10 x 10, so a size of 100 seen later must have come from the grid.
    GridRig(UiWorld& w, int n) {
        GameObject* go = w.element("grid", {600, 600});
        grid = go->addComponent<GridLayoutGroup>();
        for (int i = 0; i < n; ++i)
            cells.push_back(
                w.element("cell" + std::to_string(i), {10, 10}, {}, go)->getComponent<RectTransform>());
    }
    // Top-left corner of child i relative to the grid's top-left corner (y down).
    Vec2 at(int i) const {
        // Screen y points up, so the distance down is the grid's top, 1260, minus the child's top
        // edge: a yMax of 1140 is 120 down. The constants do not follow a grid that is moved or
        // resized.
        Rect r = cells[i]->screenRect();
        return {r.x - 240, 1260 - r.yMax()};
    }
};

} // namespace

struct GridCase {
    const char* name;
    GridConstraint constraint;
    // Read as columns or as rows, depending on the constraint.
    int count;
    Corner corner;
    Axis axis;
    TextAnchor alignment;
    // May be shorter than the rig's five children but not longer, since the same index goes into
    // `cells`.
    std::vector<Vec2> expected; // first children's top-left corners
};

class GridLayout : public ::testing::TestWithParam<GridCase> {};

// Cells of 100 with spacing (10, 20) repeat every 110 across and 120 down. With three columns,
// child 4 is in column 1 of row 1, so at (110, 120); alignment then shifts the block as a whole.
TEST_P(GridLayout, PlacesCellsInOrder) {
    const GridCase& c = GetParam();
    UiWorld w;
    GridRig rig(w, 5);
    rig.grid->setCellSize({100, 100});
    rig.grid->setSpacing({10, 20});
    rig.grid->setConstraint(c.constraint);
    rig.grid->setConstraintCount(c.count);
    rig.grid->setStartCorner(c.corner);
    rig.grid->setStartAxis(c.axis);
    rig.grid->setChildAlignment(c.alignment);
    w.frame();
    for (size_t i = 0; i < c.expected.size(); ++i) {
        EXPECT_NEAR(rig.at(int(i)).x, c.expected[i].x, 0.01f) << c.name << " child " << i;
        EXPECT_NEAR(rig.at(int(i)).y, c.expected[i].y, 0.01f) << c.name << " child " << i;
        EXPECT_NEAR(rig.cells[i]->size().x, 100, 0.01f);
    }
}

// The start corner changes the filling order inside the block, not where the block sits: from the
// upper right, child 0 lands at 220, the third column, and not at 500 by the grid's edge. Five
// flexible columns need 5 * 100 + 4 * 10 = 540 of the 600, so the count of 1 does not limit them.
// In the last case the block is 320 wide and starts at 600 - 320 = 280.
INSTANTIATE_TEST_SUITE_P(Cases, GridLayout,
                         ::testing::Values(GridCase{"three columns",
                                                    GridConstraint::FixedColumnCount,
                                                    3,
                                                    Corner::UpperLeft,
                                                    Axis::Horizontal,
                                                    TextAnchor::UpperLeft,
                                                    {{0, 0}, {110, 0}, {220, 0}, {0, 120}, {110, 120}}},
                                           GridCase{"from the upper right",
                                                    GridConstraint::FixedColumnCount,
                                                    3,
                                                    Corner::UpperRight,
                                                    Axis::Horizontal,
                                                    TextAnchor::UpperLeft,
                                                    {{220, 0}, {110, 0}, {0, 0}, {220, 120}}},
                                           GridCase{"from the lower left",
                                                    GridConstraint::FixedColumnCount,
                                                    3,
                                                    Corner::LowerLeft,
                                                    Axis::Horizontal,
                                                    TextAnchor::UpperLeft,
                                                    {{0, 120}, {110, 120}, {220, 120}, {0, 0}}},
                                           GridCase{"columns first",
                                                    GridConstraint::FixedRowCount,
                                                    2,
                                                    Corner::UpperLeft,
                                                    Axis::Vertical,
                                                    TextAnchor::UpperLeft,
                                                    {{0, 0}, {0, 120}, {110, 0}, {110, 120}, {220, 0}}},
                                           GridCase{"as many columns as fit",
                                                    GridConstraint::Flexible,
                                                    1,
                                                    Corner::UpperLeft,
                                                    Axis::Horizontal,
                                                    TextAnchor::UpperLeft,
                                                    {{0, 0}, {110, 0}, {220, 0}, {330, 0}, {440, 0}}},
                                           // Three columns are 320 wide: centred in 600 they start 140 in.
                                           GridCase{"centred block",
                                                    GridConstraint::FixedColumnCount,
                                                    3,
                                                    Corner::UpperLeft,
                                                    Axis::Horizontal,
                                                    TextAnchor::UpperCenter,
                                                    {{140, 0}, {250, 0}, {360, 0}, {140, 120}}},
                                           // Two rows are 220 tall: at the bottom of 600 they start 380 down.
                                           GridCase{"lower right alignment",
                                                    GridConstraint::FixedColumnCount,
                                                    3,
                                                    Corner::UpperLeft,
                                                    Axis::Horizontal,
                                                    TextAnchor::LowerRight,
                                                    {{280, 380}, {390, 380}, {500, 380}, {280, 500}}}));

TEST(GridLayoutGroup, PaddingInactiveChildrenAndTheFittedContent) {
    UiWorld w;
    GridRig rig(w, 7);
    rig.grid->setCellSize({100, 100});
    rig.grid->setSpacing({10, 10});
    // Left comes first and top third, so the first cell is 20 in and 30 down.
    rig.grid->setPadding({20, 0, 30, 0});
    rig.grid->setConstraint(GridConstraint::FixedColumnCount);
    rig.grid->setConstraintCount(3);
    rig.cells[1]->gameObject().SetActive(false); // hidden children leave no hole
    w.frame();
    EXPECT_NEAR(rig.at(0).x, 20, 0.01f);
    EXPECT_NEAR(rig.at(0).y, 30, 0.01f);
    // Child 2 takes the slot of hidden child 1: 20 padding + 100 cell + 10 spacing = 130.
    EXPECT_NEAR(rig.at(2).x, 130, 0.01f);
    EXPECT_EQ(rig.grid->rowCount(), 2);

    // A size fitter makes the content as tall as its rows (a scroll view's content).
    auto* fitter = rig.grid->gameObject().addComponent<ContentSizeFitter>();
    fitter->setVerticalFit(FitMode::PreferredSize);
    // Added after the first frame, so the next one has to take in new children as well as the
    // fitter: six active plus three makes nine.
    for (int i = 0; i < 3; ++i)
        w.element("more" + std::to_string(i), {10, 10}, {}, &rig.grid->gameObject());
    w.frame();
    // 9 active children in 3 columns: 3 rows of 100 with 10 between, plus the top padding.
    EXPECT_NEAR(rig.grid->rectTransform().size().y, 30 + 3 * 100 + 2 * 10, 0.01f);
}

TEST(LayoutGroups, RowsAndColumns) {
    UiWorld w;
    GameObject* row = w.element("row", {600, 100});
    auto* h = row->addComponent<HorizontalLayoutGroup>();
    h->setSpacing(10);
    h->setPadding({5, 5, 0, 0});
    std::vector<RectTransform*> kids;
    for (float width : {100.0f, 200.0f, 50.0f})
        kids.push_back(w.element("k", {width, 40}, {}, row)->getComponent<RectTransform>());
    w.frame();
    EXPECT_NEAR(kids[0]->screenRect().x, 240 + 5, 0.01f);
    // The offset is the widths and gaps before the child: 100 + 10 = 110 here, and 110 + 200 + 10
    // = 320 for the third.
    EXPECT_NEAR(kids[1]->screenRect().x, 240 + 5 + 110, 0.01f);
    EXPECT_NEAR(kids[2]->screenRect().x, 240 + 5 + 320, 0.01f);
    EXPECT_NEAR(kids[0]->screenRect().yMax(), 1010, 0.01f) << "upper-left alignment: top of the row";
    EXPECT_NEAR(h->preferredSize(Axis::Horizontal), 5 + 100 + 10 + 200 + 10 + 50 + 5, 0.01f);

    // Controlled and expanded: the children share the width and fill the height.
    h->setChildControlSize(true, true);
    h->setChildForceExpand(true, true);
    w.frame();
    // Two gaps of 10 and 5 + 5 of padding leave 570, so a child gets 190. The second one shrinks
    // from 200, which shows its own width no longer decides.
    float each = (600 - 10 - 20) / 3.0f;
    EXPECT_NEAR(kids[1]->size().x, each, 0.01f);
    EXPECT_NEAR(kids[1]->size().y, 100, 0.01f);

    GameObject* column = w.element("column", {300, 900});
    auto* v = column->addComponent<VerticalLayoutGroup>();
    v->setChildAlignment(TextAnchor::MiddleCenter);
    auto* a = w.element("a", {100, 100}, {}, column)->getComponent<RectTransform>();
    auto* b = w.element("b", {200, 100}, {}, column)->getComponent<RectTransform>();
    w.frame();
    // 200 px of children centred in 900: the first starts 350 down from the top (1410).
    EXPECT_NEAR(a->screenRect().yMax(), 1410 - 350, 0.01f);
    // No spacing was set, so the second child starts straight below the first, 350 + 100 = 450
    // down.
    EXPECT_NEAR(b->screenRect().yMax(), 1410 - 450, 0.01f);
    EXPECT_NEAR(b->screenRect().center().x, 540, 0.01f);
}

// The card starts 10 high. Its width stays 300, as just the vertical fit is set; that width
// decides the wrapping, and the wrapping decides the height.
TEST(LayoutGroups, ALabelBackgroundGrowsWithItsLines) {
    UiWorld w;
    GameObject* card = w.element("card", {300, 10});
    auto* text = card->addComponent<Text>("猫咪喜欢晒太阳，也喜欢在纸箱里睡觉。");
    text->setFontSize(30);
    auto* fitter = card->addComponent<ContentSizeFitter>();
    fitter->setVerticalFit(FitMode::PreferredSize);
    w.frame();
    // 18 characters of 30 px in 300 px lines: 10 per line, two lines of 37.5 px.
    EXPECT_EQ(text->lineCount(), 2);
    EXPECT_NEAR(card->getComponent<RectTransform>()->size().y, 75, 0.01f);
}

} // namespace engine::ui

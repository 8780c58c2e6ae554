/*
 * Checks where canvas scaling and RectTransform put elements, in screen pixels with y pointing up.
 * Each test builds a UiWorld, places elements through anchors, pivot, offsets and size, and
 * compares screenRect with numbers worked out by hand. Unless a test passes another size, the
 * screen is 1080 x 1920, so a centred element sits around (540, 960). Several tests read the rect
 * straight after a setter with no frame in between, so layout has to answer on demand, while
 * others run a frame to show that a layout pass keeps the result. The last test leaves the screen
 * canvas and views a world-space one through a camera.
 */
#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

// Inside the namespace: engine::ui::Image, not the renderer's picture type.
namespace engine::ui {

using uitest::UiWorld;

namespace {
// Compares within a hundredth of a pixel; what names the rectangle in a failure message.
void expectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.width, want.width, 0.01f) << what;
    EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}
} // namespace

// One screen with the result expected from it. match 0 takes the scale from the width, 1 from the
// height.
struct ScaleCase {
    PixelSize screen;
    float match;
    float scale;
    Vec2 canvasSize;
};

class CanvasScaling : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScaling, FitsTheScreenFromTheReferenceResolution) {
    const ScaleCase c = GetParam();
    UiWorld w(c.screen);
    // Set before the frame, which applies it to the canvas.
    w.canvas->setMatchWidthOrHeight(c.match);
    w.frame();
    EXPECT_NEAR(w.canvas->scaleFactor(), c.scale, 1e-4f);
    // The canvas size is in reference units, so screen size divided by scale: at match 1, 2400 /
    // 1920 = 1.25 and the width becomes 1080 / 1.25 = 864.
    auto* rt = w.canvasObject->getComponent<RectTransform>();
    EXPECT_NEAR(rt->size().x, c.canvasSize.x, 0.01f);
    EXPECT_NEAR(rt->size().y, c.canvasSize.y, 0.01f);
    // The canvas covers the screen exactly, whatever its size.
    expectRect(rt->screenRect(), {0, 0, float(c.screen.width), float(c.screen.height)}, "canvas on screen");
}

// In the rows with the reference shape both axes give the same ratio, so match makes no
// difference: 1440 / 1080 and 2560 / 1920 are both 4/3. In the last row the width decides, and the
// height comes out at about 1921.6 units rather than 1920.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScaling,
    ::testing::Values(ScaleCase{{1080, 1920}, 0, 1, {1080, 1920}},  // the reference
                      ScaleCase{{540, 960}, 0, 0.5f, {1080, 1920}}, // same shape, half size
                      ScaleCase{{1440, 2560}, 0.5f, 4.0f / 3, {1080, 1920}},
                      ScaleCase{{1080, 2400}, 0, 1, {1080, 2400}},    // taller phone, follow width
                      ScaleCase{{1080, 2400}, 1, 1.25f, {864, 1920}}, // follow height
                      ScaleCase{{607, 1080}, 0, 607.0f / 1080, {1080, 1080 * 1080.0f / 607}}));

TEST(CanvasScaling, FollowsTheScreenWhenItChanges) {
    UiWorld w({1080, 1920});
    GameObject* corner = w.element("corner", {100, 100});
    auto* rt = corner->getComponent<RectTransform>();
    // Anchor and pivot are both the top-right corner, so the element hangs inward from it: 1080 -
    // 100 = 980 and 1920 - 100 = 1820.
    rt->setAnchors({1, 1}, {1, 1});
    rt->setPivot({1, 1});
    w.frame();
    expectRect(rt->screenRect(), {980, 1820, 100, 100}, "top-right at the reference");
    w.graphics->setScreenSize({540, 960});
    w.frame();
    // The scale is now 0.5, so 100 units cover 50 px: 540 - 50 = 490 and 960 - 50 = 910.
    expectRect(rt->screenRect(), {490, 910, 50, 50}, "still top-right, half as big");
}

TEST(RectLayout, AnchorsPivotAndSizePlaceTheRect) {
    UiWorld w;
    GameObject* panel = w.element("panel", {400, 300}, {100, -200});
    auto* p = panel->getComponent<RectTransform>();
    // Centred anchors: the pivot (centre) sits at the canvas centre plus the offset.
    expectRect(p->screenRect(), {540 + 100 - 200, 960 - 200 - 150, 400, 300}, "centred panel");

    // The anchored position stays as it was, so the point (640, 760) that held the centre now
    // holds the corner and the rect shifts.
    p->setPivot({0, 0});
    expectRect(p->screenRect(), {640, 760, 400, 300}, "pivot at the bottom-left corner");

    // A child stretched over its parent with 10 px margins, via offsets.
    GameObject* inner = w.element("inner", {0, 0}, {}, panel);
    auto* in = inner->getComponent<RectTransform>();
    // With stretched anchors each offset counts from its own anchor corner, which is why the upper
    // one is negative: 400 - 10 - 10 = 380 wide and 300 - 20 = 280 high.
    in->setAnchors({0, 0}, {1, 1});
    in->setOffsetMin({10, 10});
    in->setOffsetMax({-10, -10});
    expectRect(in->screenRect(), {650, 770, 380, 280}, "stretched child");
    EXPECT_NEAR(in->size().x, 380, 0.01f);

    // The parent grows: the stretched child follows at once.
    p->setSizeDelta({600, 300});
    // The parent's pivot is its bottom-left corner, so it grows to the right: the child's x stays
    // at 650 and its width becomes 600 - 20 = 580.
    expectRect(in->screenRect(), {650, 770, 580, 280}, "child after the parent grew");

    // A child anchored to the parent's top edge keeps its distance from that edge.
    GameObject* title = w.element("title", {200, 50}, {0, -20}, panel);
    auto* t = title->getComponent<RectTransform>();
    // Both anchors are the middle of the top edge, at (940, 1060) on screen. With the pivot at the
    // title's own top centre, -20 is the gap between the two edges.
    t->setAnchors({0.5f, 1}, {0.5f, 1});
    t->setPivot({0.5f, 1});
    expectRect(t->screenRect(), {640 + 300 - 100, 760 + 300 - 20 - 50, 200, 50}, "title under the top edge");
}

TEST(RectLayout, SizeWithCurrentAnchorsAndParentEdges) {
    UiWorld w;
    GameObject* bar = w.element("bar", {0, 80});
    auto* b = bar->getComponent<RectTransform>();
    b->setAnchors({0, 0.5f}, {1, 0.5f}); // stretched across the canvas
    b->setSizeWithCurrentAnchors(Axis::Horizontal, 500);
    EXPECT_NEAR(b->size().x, 500, 0.01f);
    // sizeDelta is the size beyond the span of the anchors. They span the full 1080, so a width of
    // 500 needs -580.
    EXPECT_NEAR(b->sizeDelta().x, 500 - 1080, 0.01f);

    b->setInsetAndSizeFromParentEdge(Edge::Left, 30, 200);
    // Just the horizontal axis has changed: y is still 960 - 40 = 920 and the height 80.
    expectRect(b->screenRect(), {30, 920, 200, 80}, "30 px in from the left");
    b->setInsetAndSizeFromParentEdge(Edge::Top, 40, 100);
    // Now the vertical axis changes, while x 30 and width 200 from the previous call are kept.
    expectRect(b->screenRect(), {30, 1920 - 40 - 100, 200, 100}, "40 px down from the top");
}

TEST(RectLayout, DirectTransformMovesAreReadBack) {
    // A tween moving localPosition must not be undone by the next layout pass.
    UiWorld w;
    GameObject* go = w.element("moving", {100, 100}, {50, 50});
    auto* rt = go->getComponent<RectTransform>();
    Vec3 local = go->transform().localPosition();
    go->transform().setLocalPosition({local.x, local.y + 75, local.z});
    // Moving the transform by 75 has to show up in the anchored position as 50 + 75. If it did
    // not, the next layout pass would put the element back.
    EXPECT_NEAR(rt->anchoredPosition().y, 125, 0.01f);
    w.frame(); // a layout pass
    EXPECT_NEAR(go->transform().localPosition().y, local.y + 75, 0.01f);
    EXPECT_NEAR(rt->screenRect().center().y, 960 + 125, 0.01f);
}

TEST(RectLayout, ReparentingKeepsTheWorldPositionOrTheAnchoredOne) {
    UiWorld w;
    GameObject* a = w.element("a", {400, 400}, {-200, 0});
    GameObject* b = w.element("b", {400, 400}, {200, 300});
    GameObject* item = w.element("item", {50, 50}, {10, 10}, a);
    auto* rt = item->getComponent<RectTransform>();
    Vec2 before = rt->screenRect().center();
    // true keeps the place on screen. The item is at (350, 970) and b's centre at (740, 1260), so
    // its offset from the parent has to change to make up the difference.
    item->setParent(b, true);
    w.frame();
    EXPECT_NEAR(rt->screenRect().center().x, before.x, 0.01f);
    EXPECT_NEAR(rt->screenRect().center().y, before.y, 0.01f);

    // false gives up the world position. The offset is then set explicitly, so the item sits 10 px
    // from a's centre again.
    item->setParent(a, false);
    rt->setAnchoredPosition({10, 10});
    w.frame();
    EXPECT_NEAR(rt->screenRect().center().x, 540 - 200 + 10, 0.01f);
}

TEST(RectLayout, WorldCornersFollowRotationAndScale) {
    UiWorld w;
    GameObject* go = w.element("turned", {200, 100});
    go->transform().setLocalRotation(90);
    go->transform().setLocalScale({2, 2, 1});
    // Index 0 is the bottom-left corner of the unturned rect and keeps that index after the
    // rotation.
    auto corners = go->getComponent<RectTransform>()->worldCorners();
    // Bottom-left (-100, -50) turned a quarter and doubled: (100, -200) from the centre.
    EXPECT_NEAR(corners[0].x, 540 + 100, 0.01f);
    EXPECT_NEAR(corners[0].y, 960 - 200, 0.01f);
    // screenRect is the upright box around the turned shape: 200 x 100 doubled is 400 x 200, and a
    // quarter turn swaps the sides.
    Rect r = go->getComponent<RectTransform>()->screenRect();
    EXPECT_NEAR(r.width, 200, 0.01f);
    EXPECT_NEAR(r.height, 400, 0.01f);
}

TEST(RectLayout, InstantiatedCopiesKeepTheirLayoutInTheirNewParent) {
    UiWorld w;
    auto tmpl = GameObject::createTemplate("row");
    auto& rt = rectTransformOf(*tmpl);
    rt.setAnchors({0, 1}, {0, 1});
    rt.setPivot({0, 1});
    rt.setSizeDelta({300, 80});
    rt.setAnchoredPosition({20, -30});
    GameObject* list = w.element("list", {600, 600});
    GameObject* copy = w.scene().Instantiate(*tmpl, list);
    auto* c = copy->getComponent<RectTransform>();
    // The copy keeps the template's offsets rather than recomputing them for its new parent.
    EXPECT_EQ(c->anchoredPosition(), (Vec2{20, -30}));
    // The list's top-left is (240, 1260): the row hangs 20 px right of it and 30 px down.
    expectRect(c->screenRect(), {260, 1260 - 30 - 80, 300, 80}, "copied row");
}

TEST(WorldCanvas, IsSeenThroughTheMainCamera) {
    UiWorld w;
    GameObject* cam = w.scene().createGameObject("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<Camera>()->setOrthographicSize(5); // 1920 px for 10 units: 192 px a unit
    // Created directly in the scene, with its own Canvas, so the screen canvas of the fixture does
    // not scale it.
    GameObject* sign = createUiObject(w.scene(), "Sign");
    auto* canvas = sign->addComponent<Canvas>();
    canvas->setRenderMode(RenderMode::WorldSpace);
    sign->transform().setPosition({1, 0, 0});
    sign->transform().setLocalScale({0.01f, 0.01f, 1}); // 100 canvas pixels a unit
    // 100 canvas pixels at 0.01 make one unit, which is 192 px on screen.
    sign->getComponent<RectTransform>()->setSizeDelta({100, 100});
    sign->addComponent<Image>();
    w.frame();
    // World x 1 is 192 px right of the screen centre, and 96 is half the width, so the square
    // covers x 636 to 828.
    expectRect(sign->getComponent<RectTransform>()->screenRect(), {540 + 192 - 96, 960 - 96, 192, 192},
               "one unit square");
    auto hits = w.events->raycastAll({540 + 192, 960});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->name(), "Sign");
    // The screen centre lies left of 636, so it misses the sign.
    EXPECT_TRUE(w.events->raycastAll({540, 960}).empty());
    auto cmds = w.draw();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_NEAR(cmds[0].rect.width, 192, 0.01f);
}

} // namespace engine::ui

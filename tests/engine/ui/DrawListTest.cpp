/*
 * Checks the draw commands the interface produces: their order, colour, fill, rectangle and
 * rotation. Each test builds a UiWorld, adds graphics to it and calls draw, which returns the list
 * as it stands at that moment, so a test can change the scene and draw again. The order tests
 * reduce the commands to the names of their source objects. The last test runs a frame and lets
 * the graphics module render it, to show that the same list reaches the renderer.
 */
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

// Inside the namespace: engine::ui::Image, not the renderer's picture type.
namespace engine::ui {

using uitest::UiWorld;

namespace {
// Keeps the order of the commands, so comparing the result checks both what is drawn and what lies
// on top.
std::vector<std::string> sources(const std::vector<DrawCommand>& cmds) {
    std::vector<std::string> out;
    for (auto& c : cmds)
        out.push_back(c.source);
    return out;
}
using Names = std::vector<std::string>;

// ppu is pixels per unit; a higher value makes the same picture smaller at its native size.
SpritePtr spriteOf(int w, int h, float ppu = 100) {
    auto s = std::make_shared<Sprite>();
    s->name = "pic";
    s->texture = "Images/pic";
    s->textureSize = {w, h};
    s->pixelsPerUnit = ppu;
    return s;
}
} // namespace

TEST(DrawList, HierarchyOrderThenCanvasSortingOrder) {
    UiWorld w;
    GameObject* panel = w.element("panel", {400, 400});
    panel->addComponent<Image>();
    // A parent is drawn before its children, and siblings in the order they were created.
    w.element("icon", {50, 50}, {}, panel)->addComponent<Image>();
    w.element("badge", {20, 20}, {}, panel)->addComponent<Image>();
    w.element("bar", {400, 50})->addComponent<Image>();
    GameObject* top = createUiObject(w.scene(), "TopCanvas");
    top->addComponent<Canvas>()->setSortingOrder(10);
    w.element("toast", {300, 80}, {}, top)->addComponent<Image>();
    GameObject* under = createUiObject(w.scene(), "UnderCanvas");
    under->addComponent<Canvas>()->setSortingOrder(-10);
    w.element("backdrop", {1080, 1920}, {}, under)->addComponent<Image>();

    // The main canvas lies between the two others, so sorting order decides first, although
    // UnderCanvas was created last.
    EXPECT_EQ(sources(w.draw()), (Names{"backdrop", "panel", "icon", "badge", "bar", "toast"}));
    // Moves the panel after bar; its children travel with it.
    panel->getComponent<RectTransform>()->gameObject().setAsLastSibling();
    EXPECT_EQ(sources(w.draw()), (Names{"backdrop", "bar", "panel", "icon", "badge", "toast"}));
    // An inactive object takes its whole subtree out of the list.
    panel->SetActive(false);
    EXPECT_EQ(sources(w.draw()), (Names{"backdrop", "bar", "toast"}));
}

TEST(DrawList, FadingGroupsMultiplyDownTheTree) {
    UiWorld w;
    GameObject* panel = w.element("panel", {400, 400});
    // This alpha belongs to the image alone, unlike the group's on the next line, which also
    // reaches the children.
    panel->addComponent<Image>()->setColor({1, 1, 1, 0.8f});
    panel->addComponent<CanvasGroup>()->setAlpha(0.5f);
    GameObject* badge = w.element("badge", {50, 50}, {}, panel);
    badge->addComponent<Image>();
    badge->addComponent<CanvasGroup>()->setAlpha(0.5f);
    GameObject* label = w.element("label", {100, 50}, {}, badge);
    label->addComponent<Text>("<color=red>新</color>");
    GameObject* loose = w.element("loose", {50, 50}, {}, badge);
    loose->addComponent<Image>();
    // Cuts the chain at this object: neither the badge's group nor the panel's counts any more.
    loose->addComponent<CanvasGroup>()->setIgnoreParentGroups(true);

    auto cmds = w.draw();
    ASSERT_EQ(sources(cmds), (Names{"panel", "badge", "label", "loose"}));
    EXPECT_NEAR(cmds[0].color.a, 0.8f * 0.5f, 1e-5f);
    // Two groups at 0.5 give 0.25. The panel image's own 0.8 is not passed down, or this would be
    // 0.2.
    EXPECT_NEAR(cmds[1].color.a, 0.25f, 1e-5f);
    EXPECT_NEAR(cmds[2].color.a, 0.25f, 1e-5f) << "text fades with its groups";
    EXPECT_EQ(cmds[2].color.r, 1);
    EXPECT_NEAR(cmds[3].color.a, 1, 1e-5f) << "a group that ignores its parents starts afresh";

    panel->getComponent<CanvasGroup>()->setAlpha(0);
    // loose is still drawn although an ancestor is at zero, because it ignores the groups above
    // it.
    EXPECT_EQ(sources(w.draw()), (Names{"loose"})) << "invisible graphics are not sent to the renderer";
}

TEST(DrawList, FillAmountReachesTheRenderer) {
    // origin picks the edge a fill starts from, and drawn says whether a command is expected at
    // all.
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        float amount;
        bool drawn;
    };
    const Case cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, 0, 0.25f, true},
        {"horizontal from the right", FillMethod::Horizontal, 1, 0.5f, true},
        {"vertical from the bottom", FillMethod::Vertical, 0, 0.75f, true},
        {"radial count-down", FillMethod::Radial360, 0, 0.4f, true},
        {"empty", FillMethod::Horizontal, 0, 0, false},
    };
    for (const Case& c : cases) {
        // A fresh world for each case, so the list holds at most this one image.
        UiWorld w;
        auto* image = w.element("bar", {500, 40})->addComponent<Image>(spriteOf(50, 4));
        image->setType(ImageType::Filled);
        image->setFillMethod(c.method);
        image->setFillOrigin(c.origin);
        image->setFillAmount(c.amount);
        auto cmds = w.draw();
        ASSERT_EQ(cmds.size(), c.drawn ? 1u : 0u) << c.name;
        // An empty fill sends no command, so there is no cmds[0] to look at.
        if (!c.drawn) continue;
        EXPECT_EQ(cmds[0].fill, c.method) << c.name;
        EXPECT_FLOAT_EQ(cmds[0].fillAmount, c.amount) << c.name;
        EXPECT_EQ(cmds[0].fillOrigin, c.origin) << c.name;
        // The rect is not shortened by the amount: 540 - 250 = 290 and 960 - 20 = 940, at the full
        // 500 x 40.
        EXPECT_EQ(cmds[0].rect, (Rect{290, 940, 500, 40})) << "the whole rect: the renderer cuts it";
        EXPECT_EQ(cmds[0].sprite.get(), image->sprite().get());
    }
    UiWorld w;
    auto* full = w.element("full", {100, 100})->addComponent<Image>();
    full->setType(ImageType::Filled);
    // Amounts above 1 are clamped to 1.
    full->setFillAmount(3);
    EXPECT_EQ(full->fillAmount(), 1);
    EXPECT_EQ(w.draw()[0].fill, FillMethod::None) << "a full image is drawn plainly";
}

TEST(DrawList, NativeSizePreserveAspectAndSlices) {
    UiWorld w;
    GameObject* go = w.element("pic", {10, 10});
    auto* image = go->addComponent<Image>(spriteOf(300, 150));
    image->setNativeSize();
    EXPECT_EQ(go->getComponent<RectTransform>()->size(), (Vec2{300, 150}));
    // Twice the pixels per unit halves the native size: 300 x 150 becomes 150 x 75.
    image->setSprite(spriteOf(300, 150, 200));
    image->setNativeSize();
    EXPECT_EQ(go->getComponent<RectTransform>()->size(), (Vec2{150, 75})) << "a denser sprite is smaller";

    // Fitted into a square: full width, half height, centred by the pivot.
    go->getComponent<RectTransform>()->setSizeDelta({200, 200});
    image->setPreserveAspect(true);
    auto cmds = w.draw();
    ASSERT_EQ(cmds.size(), 1u);
    // The picture is twice as wide as high, so a width of 200 allows a height of 100: 540 - 100 =
    // 440 and 960 - 50 = 910.
    EXPECT_EQ(cmds[0].rect, (Rect{440, 910, 200, 100}));

    // Edits a separate Sprite object, which then replaces the image's current one.
    auto panelSprite = std::make_shared<Sprite>(*spriteOf(90, 90));
    panelSprite->border = {30, 30, 30, 30};
    image->setSprite(panelSprite);
    image->setType(ImageType::Sliced);
    cmds = w.draw();
    EXPECT_TRUE(cmds[0].sliced);
    // Preserve aspect is still switched on here but does not shrink a sliced image.
    EXPECT_EQ(cmds[0].rect, (Rect{440, 860, 200, 200})) << "slices stretch over the whole rect";

    // No sprite: a plain rectangle of the image's colour.
    image->setSprite(nullptr);
    image->setColor(Color::rgba8(10, 20, 30));
    cmds = w.draw();
    EXPECT_EQ(cmds[0].sprite, nullptr);
    EXPECT_EQ(cmds[0].color, Color::rgba8(10, 20, 30));
}

TEST(DrawList, RotatedElementsCarryTheirTurn) {
    // Half the reference size, so positions and sizes are halved on screen.
    UiWorld w({540, 960});
    GameObject* go = w.element("arrow", {100, 50}, {100, 0});
    go->transform().setLocalRotation(30);
    go->addComponent<Image>();
    auto cmds = w.draw();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_NEAR(cmds[0].rotation, 30, 1e-3f);
    // An offset of 100 units is 50 px from the screen centre at 270.
    EXPECT_NEAR(cmds[0].pivot.x, 270 + 50, 1e-3f);
    EXPECT_NEAR(cmds[0].pivot.y, 480, 1e-3f);
    // rect describes the element before its turn, 50 px wide around x 320. The angle travels
    // separately, to be applied about the pivot.
    EXPECT_NEAR(cmds[0].rect.width, 50, 1e-3f);
    EXPECT_NEAR(cmds[0].rect.x, 320 - 25, 1e-3f);
}

TEST(DrawList, TheRendererGetsTheInterfaceEachFrame) {
    UiWorld w;
    w.element("panel", {400, 400})->addComponent<Image>();
    // Runs a frame first, then asks the graphics module to render what the interface holds.
    w.frame();
    w.graphics->renderFrame(w.engine);
    ASSERT_EQ(w.graphics->lastFrame().interface.size(), 1u);
    EXPECT_EQ(w.graphics->lastFrame().interface[0].source, "panel");
}

} // namespace engine::ui

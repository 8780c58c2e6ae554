/*
 * Builds small scenes, renders a frame and inspects the resulting list instead of pixels: world
 * items in drawing order, masks, lights, camera view and interface commands. Objects come from the
 * fixture, whose frame call advances the engine, renders, and returns a reference to the graphics
 * module's last list. Changes made to components between two frames are expected to show in the
 * second. A few tests skip the list and check sprite sizes, flipping and light falloff directly.
 */
#include "RenderFixture.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/CustomRenderer.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteMask.h"

#include <gtest/gtest.h>

using namespace engine;
using test::RenderFixture;

namespace {
// Object names in drawing order, the back first, so that a test can compare a whole ordering in
// one go.
std::vector<std::string> names(const RenderList& list) {
    std::vector<std::string> out;
    for (const WorldItem& w : list.world)
        out.push_back(w.objectName);
    return out;
}
} // namespace

TEST(RenderList, SpritesAreOrderedByLayerThenOrderThenDepthThenSceneOrder) {
    RenderFixture f;
    f.sprite("front", {0, 0, 0}, 10);
    f.sprite("back", {0, 0, 0}, -5);
    f.sprite("near", {0, 0, -1}, 0);
    f.sprite("far", {0, 0, 2}, 0);
    f.sprite("tieA", {0, 0, 0}, 0);
    f.sprite("tieB", {0, 0, 0}, 0);
    f.sprite("overlay", {0, 0, 0}, -100)->setSortingLayer(1);
    // The layer outranks the order, which is why overlay comes last despite its order of -100.
    // Among the sprites of order 0 the larger z is drawn first, being farther from the camera at z
    // -10; tieA and tieB share every key and keep the order in which they were created.
    EXPECT_EQ(names(f.frame()),
              (std::vector<std::string>{"back", "far", "tieA", "tieB", "near", "front", "overlay"}));
}

TEST(RenderList, ChangingSortingOrderReordersTheNextFrame) {
    RenderFixture f;
    SpriteRenderer* a = f.sprite("a", {0, 0, 0}, 1);
    f.sprite("b", {0, 0, 0}, 2);
    EXPECT_EQ(names(f.frame()), (std::vector<std::string>{"a", "b"}));
    // Only the order value changes, so a list sorted once and then kept would fail here.
    a->setSortingOrder(3);
    EXPECT_EQ(names(f.frame()), (std::vector<std::string>{"b", "a"}));
}

TEST(RenderList, HiddenRenderersAreNotListed) {
    RenderFixture f;
    f.sprite("shown", {0, 0, 0});
    // From here on each sprite is hidden for a different reason, with the rest left as it was, so
    // a name that turns up in the list points at the check that failed.
    f.sprite("disabled", {0, 0, 0})->setEnabled(false);
    f.sprite("inactive", {0, 0, 0})->gameObject().SetActive(false);
    GameObject* parent = f.scene->createGameObject("closedPanel");
    f.sprite("childOfInactive", {0, 0, 0}, 0, {100, 100}, parent);
    parent->SetActive(false);
    f.sprite("noSprite", {0, 0, 0})->setSprite(nullptr);
    f.sprite("transparent", {0, 0, 0})->setColor({1, 1, 1, 0});
    SpriteRenderer* destroyed = f.sprite("destroyed", {0, 0, 0});
    // The object is destroyed before its first frame and must not reach the list even once.
    Destroy(&destroyed->gameObject());
    EXPECT_EQ(names(f.frame()), (std::vector<std::string>{"shown"}));
}

TEST(RenderList, ItemsCarryTheRendererLookAndWorldPlacement) {
    RenderFixture f;
    GameObject* room = f.scene->createGameObject("room");
    room->transform().setLocalPosition({2, 1, 0});
    room->transform().setLocalScale({2, 2, 1});
    SpriteRenderer* r = f.sprite("sofa", {1, 0, 0}, 4, {200, 100}, room);
    r->setColor({1, 0.5f, 0.25f, 0.5f});
    r->setFlipX(true);
    const RenderList& list = f.frame();
    ASSERT_EQ(list.world.size(), 1u);
    const WorldItem& w = list.world[0];
    EXPECT_EQ(w.color, (Color{1, 0.5f, 0.25f, 0.5f}));
    EXPECT_TRUE(w.flipX);
    EXPECT_EQ(w.source, r);
    Rect b = w.worldBounds();
    // The room scales by 2 and sits at (2, 1), so the sofa's local x of 1 becomes 2 + 2 * 1 = 4,
    // while y stays 1.
    EXPECT_NEAR(b.center().x, 4, 1e-4f);
    EXPECT_NEAR(b.center().y, 1, 1e-4f);
    EXPECT_NEAR(b.width, 4, 1e-4f) << "2 units of sprite under a parent of scale 2";
    EXPECT_NEAR(b.height, 2, 1e-4f);
    EXPECT_EQ(r->bounds(), b);
}

TEST(SpriteRenderer, FlipMirrorsAboutThePivot) {
    RenderFixture f;
    // Copy the sprite, so that moving the pivot changes only this one.
    auto sprite = std::make_shared<Sprite>(*Sprite::solid({100, 200}));
    sprite->pivot = {0, 0};
    SpriteRenderer* r = f.sprite("door", {0, 0, 0});
    r->setSprite(sprite);
    EXPECT_EQ(r->localRect(), (Rect{0, 0, 1, 2}));
    r->setFlipX(true);
    // With the pivot in the corner the rectangle spans x 0 to 1; mirrored about x 0 it spans -1 to
    // 0. About its own centre it would not have moved.
    EXPECT_EQ(r->localRect(), (Rect{-1, 0, 1, 2}));
    r->setFlipY(true);
    EXPECT_EQ(r->localRect(), (Rect{-1, -2, 1, 2}));
}

TEST(SpriteRenderer, TiledModeCoversItsSizeWithCopiesOfTheSprite) {
    RenderFixture f;
    SpriteRenderer* r = f.sprite("sky", {0, 0, 0}, 0, {256, 128});
    r->setDrawMode(SpriteDrawMode::Tiled);
    r->setSize({20, 5});
    const RenderList& list = f.frame();
    ASSERT_EQ(list.world.size(), 1u);
    // The item covers the requested size around the pivot, not the sprite's own size; the sprite
    // only sets the tile, 256 pixels at 100 per unit being 2.56 units.
    EXPECT_EQ(list.world[0].localRect, (Rect{-10, -2.5f, 20, 5}));
    EXPECT_NEAR(list.world[0].tileSize.x, 2.56f, 1e-5f);
    EXPECT_NEAR(list.world[0].tileSize.y, 1.28f, 1e-5f);
}

TEST(Sprite, SizeComesFromItsRectElseTheTextureInfoElseTheStoredSize) {
    // Knows the size of a single texture and reports nothing for others, so both the lookup and
    // its failure can be tested.
    struct FixedInfo : TextureInfo {
        std::optional<PixelSize> textureSize(const Sprite& s) override {
            if (s.texture == "Images/known") return PixelSize{300, 150};
            return std::nullopt;
        }
    } info;
    Sprite known;
    known.texture = "Images/known";
    // Deliberately unlike the 300 by 150 reported by the info, to show which of the two sources
    // was used.
    known.textureSize = {10, 10};
    EXPECT_EQ(spritePixelRect(known, &info), (Rect{0, 0, 300, 150}));
    EXPECT_EQ(spritePixelRect(known, nullptr), (Rect{0, 0, 10, 10}));
    Sprite unknown;
    unknown.texture = "Images/missing";
    // Neither the info nor the sprite has a size to offer, so the result is an empty rectangle.
    EXPECT_EQ(spritePixelRect(unknown, &info), Rect{});
    Sprite part = known;
    part.rect = {20, 30, 40, 50};
    part.pixelsPerUnit = 10;
    EXPECT_EQ(spritePixelRect(part, &info), (Rect{20, 30, 40, 50}));
    // 40 by 50 pixels at 10 pixels per unit make 4 by 5 units.
    EXPECT_EQ(spriteWorldSize(part, &info), (Vec2{4, 5}));
    EXPECT_EQ(known.textureKey(), "Images/known");
    EXPECT_EQ(Sprite::fromTexture("sofa", "furnitures")->textureKey(), "furnitures:sofa");
}

TEST(RenderList, MasksAreListedWithTheirRange) {
    RenderFixture f;
    GameObject* window = f.scene->createGameObject("window");
    auto* mask = window->addComponent<SpriteMask>();
    mask->setRectSize({2, 3});
    mask->setRange(0, 5);
    GameObject* off = f.scene->createGameObject("off");
    off->addComponent<SpriteMask>()->setEnabled(false);
    const RenderList& list = f.frame();
    // One mask is listed, since the disabled one is skipped.
    ASSERT_EQ(list.masks.size(), 1u);
    const MaskItem& m = list.masks[0];
    EXPECT_EQ(m.localRect, (Rect{-1, -1.5f, 2, 3}));
    EXPECT_FALSE(m.affects(0, 0)) << "the back of the range is exclusive";
    EXPECT_TRUE(m.affects(0, 1));
    EXPECT_TRUE(m.affects(0, 5));
    EXPECT_FALSE(m.affects(0, 6));
    EXPECT_FALSE(m.affects(1, 3)) << "another sorting layer";
    mask->setCustomRange(false);
    // This asks the component, which reflects the change at once; no new frame is rendered.
    // Without a custom range even an order far below 0 is affected.
    EXPECT_TRUE(mask->affects(0, -1000));
}

TEST(RenderList, LightsSumIntoAmbientAndPointLights) {
    RenderFixture f;
    EXPECT_FALSE(f.frame().lightingEnabled) << "no light: the world is drawn unlit";
    EXPECT_EQ(f.graphics.lastFrame().ambient, Color::white());

    GameObject* sky = f.scene->createGameObject("sky");
    auto* global = sky->addComponent<Light2D>(LightType::Global);
    global->setColor({0.5f, 0.5f, 1});
    global->setIntensity(0.4f);
    GameObject* lamp = f.scene->createGameObject("lamp");
    lamp->transform().setLocalPosition({1, 2, 0});
    lamp->transform().setLocalScale({2, 2, 1});
    auto* point = lamp->addComponent<Light2D>();
    point->setRadii(0.5f, 3);
    point->setColor({1, 0.8f, 0.5f});
    GameObject* off = f.scene->createGameObject("offLamp");
    off->addComponent<Light2D>()->setEnabled(false);

    const RenderList& list = f.frame();
    EXPECT_TRUE(list.lightingEnabled);
    // A global light adds its colour times its intensity to the ambient: 0.5 * 0.4 = 0.2 for red
    // and 1 * 0.4 = 0.4 for blue.
    EXPECT_NEAR(list.ambient.r, 0.2f, 1e-5f);
    EXPECT_NEAR(list.ambient.b, 0.4f, 1e-5f);
    // Only the lamp is listed: the global light went into the ambient and the disabled one is
    // dropped.
    ASSERT_EQ(list.lights.size(), 1u);
    EXPECT_EQ(list.lights[0].position, (Vec2{1, 2}));
    // The object's scale of 2 stretches both radii, 3 to 6 and 0.5 to 1.
    EXPECT_NEAR(list.lights[0].outerRadius, 6, 1e-5f);
    EXPECT_NEAR(list.lights[0].innerRadius, 1, 1e-5f);
}

TEST(Light2D, FalloffIsFullInsideAndSmoothToTheOuterRadius) {
    EXPECT_EQ(pointLightFalloff(0.5f, 1, 3), 1);
    EXPECT_EQ(pointLightFalloff(1, 1, 3), 1);
    // Halfway between the inner radius 1 and the outer radius 3 the light is at half strength.
    EXPECT_NEAR(pointLightFalloff(2, 1, 3), 0.5f, 1e-6f);
    EXPECT_EQ(pointLightFalloff(3, 1, 3), 0);
    EXPECT_EQ(pointLightFalloff(9, 1, 3), 0);
    EXPECT_GT(pointLightFalloff(1.2f, 1, 3), pointLightFalloff(1.4f, 1, 3));
}

TEST(RenderList, CameraViewBlurAndInterfaceSources) {
    RenderFixture f;
    f.camera->setBackgroundColor({0.1f, 0.2f, 0.3f, 1});
    auto* blur = f.camera->gameObject().addComponent<BlurEffect>();
    blur->setStrength(12);
    // The returned id is the only handle for removing the source again, so it has to be kept.
    int id = f.graphics.addInterfaceSource([](std::vector<DrawCommand>& out) {
        DrawCommand c;
        c.kind = DrawKind::FilledRect;
        c.rect = {0, 0, 100, 100};
        c.source = "panel";
        out.push_back(c);
    });
    // The list refers to the graphics module's last frame, so everything read through it comes
    // before the next call to frame.
    const RenderList& list = f.frame();
    EXPECT_TRUE(list.hasCamera);
    EXPECT_EQ(list.background, (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(list.blurStrength, 12);
    EXPECT_EQ(list.camera.position, (Vec3{0, 0, -10}));
    ASSERT_EQ(list.interface.size(), 1u);
    EXPECT_EQ(list.interface[0].source, "panel");

    blur->setEnabled(false);
    f.graphics.removeInterfaceSource(id);
    EXPECT_EQ(f.frame().blurStrength, 0);
    EXPECT_TRUE(f.graphics.lastFrame().interface.empty());
}

namespace {
// The smallest custom renderer that can be sorted and identified. It fills in the kind, rectangle,
// placement and animation but neither name nor sorting order; the test below still finds the item
// under its object's name and in its place, so those are supplied by whoever collects the draws.
class Figure final : public CustomRenderer {
    ENGINE_COMPONENT(Figure)
public:
    void emitDraws(std::vector<WorldItem>& out, TextureInfo*) const override {
        WorldItem w;
        w.kind = WorldItemKind::Figure;
        w.localRect = {-0.5f, 0, 1, 2};
        w.toWorld = transform().localToWorld();
        w.figure.animation = "walk";
        out.push_back(w);
    }
};
} // namespace

TEST(RenderList, CustomRenderersSortWithSprites) {
    RenderFixture f;
    f.sprite("floor", {0, 0, 0}, 0);
    GameObject* cat = f.scene->createGameObject("cat");
    cat->addComponent<Figure>()->setSortingOrder(5);
    f.sprite("table", {0, 0, 0}, 7);
    const RenderList& list = f.frame();
    EXPECT_EQ(names(list), (std::vector<std::string>{"floor", "cat", "table"}));
    // Order 5 puts the figure between the sprites of order 0 and 7, hence index 1.
    EXPECT_EQ(list.world[1].kind, WorldItemKind::Figure);
    EXPECT_EQ(list.world[1].figure.animation, "walk");
}

TEST(Graphics, NullBackendRecordsFramesAndRefusesScreenshots) {
    RenderFixture f;
    f.sprite("a", {0, 0, 0});
    f.frame();
    // Casting a reference throws if another backend is in use, so the test stops here instead of
    // reading the wrong type.
    auto& null = dynamic_cast<NullRenderBackend&>(f.graphics.backend());
    EXPECT_EQ(null.framesDrawn, 1);
    EXPECT_EQ(null.last.world.size(), 1u);
    EXPECT_FALSE(f.graphics.screenshot(f.engine, "/tmp/never.png"));
    EXPECT_TRUE(f.engine.log().contains(LogLevel::Error, "never.png"));
}

TEST(RenderList, RenderersComeAndGoWithTheirEnabledAndActiveStateAndTheirScene) {
    RenderFixture f;
    SpriteRenderer* lamp = f.sprite("lamp", {0, 0, 0}, 1);
    GameObject* room = f.scene->createGameObject("room");
    f.sprite("chair", {0, 0, 0}, 2, {100, 100}, room);
    EXPECT_EQ(names(f.frame()), (std::vector<std::string>{"lamp", "chair"}));

    lamp->setEnabled(false);
    room->SetActive(false);
    // One sprite is hidden through its component, the other through its parent object; both routes
    // must remove it and, below, bring it back in the same order.
    EXPECT_TRUE(names(f.frame()).empty());
    lamp->setEnabled(true);
    room->SetActive(true);
    EXPECT_EQ(names(f.frame()), (std::vector<std::string>{"lamp", "chair"}));

    // Kept across a scene change, drawn from the scene of the objects that stay.
    f.engine.scenes().DontDestroyOnLoad(lamp->gameObject());
    f.engine.scenes().add("other", [](Scene& s) {
        s.createGameObject("Main Camera")->addComponent<Camera>()->setOrthographicSize(9.6f);
    });
    f.engine.scenes().loadNow("other");
    // The chair went with the old scene. The fixture's scene and camera pointers are set once and
    // not updated by this load, so the rest of the test keeps away from them.
    EXPECT_EQ(names(f.frame()), (std::vector<std::string>{"lamp"}));
    Destroy(&lamp->gameObject());
    EXPECT_TRUE(names(f.frame()).empty());
}

TEST(RenderList, ItemsWhollyOutsideTheCameraAreLeftOut) {
    RenderFixture f; // the camera sees 10.8 x 19.2 units around the origin
    f.sprite("inView", {0, 0, 0});
    f.sprite("onTheEdge", {5.8f, 0, 0}); // 1 unit wide: its left half is in view
    f.sprite("rightOfView", {7, 0, 0});
    f.sprite("storeyAbove", {0, 30, 0});
    // The view ends at x 5.4. The sprite on the edge spans 5.3 to 6.3, so a strip of 0.1 is enough
    // to keep it, while the one at 7 starts at 6.5.
    EXPECT_EQ(names(f.frame()), (std::vector<std::string>{"inView", "onTheEdge"}));
    // The view now spans y 20.4 to 39.6, leaving the sprites around y 0 below it.
    f.camera->transform().setLocalPosition({0, 30, -10});
    EXPECT_EQ(names(f.frame()), (std::vector<std::string>{"storeyAbove"}));
    f.graphics.setCulling(false);
    EXPECT_EQ(names(f.frame()).size(), 4u);
}

/*
 * Draws small scenes offscreen and checks single pixels of the result against expected colours. A
 * test builds its scene, takes a shot, changes one thing and takes another; each shot is an Image
 * of its own, so earlier ones stay comparable after later frames. World checks go through at(),
 * which puts the world origin at pixel (270, 480) with 50 shot pixels per unit, while sprite
 * pictures count 100 pixels per unit: a 200-pixel sprite is 2 units wide and covers 100 shot
 * pixels. Interface draws and direct pixel() reads use shot pixels from the bottom left. Pictures
 * and sprites meet only through the texture key.
 */
#include "ScreenshotFixture.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/CustomRenderer.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/storage/Resources.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>

using namespace engine;
using test::near;
using test::ScreenshotFixture;
using test::str;

namespace {
// The k constants are 8-bit pixels to compare against a shot, the c constants are the float
// colours handed to sprites; the two types are not interchangeable.
constexpr Rgba8 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255};
constexpr Color cRed{1, 0, 0, 1}, cBlue{0, 0, 1, 1}, cGreen{0, 1, 0, 1};

// A picture split down the middle: left half `left`, right half `right`.
Image halves(int w, int h, Rgba8 left, Rgba8 right) {
    // The integer division puts the odd column on the right: 40 wide splits 20/20, but 5 wide
    // would split 2/3. The picture is the same in every row, so a vertical flip cannot be seen on
    // it.
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, x < w / 2 ? left : right);
    return img;
}

// A white disc filling the picture, transparent around it.
Image disc(int size) {
    Image img(size, size);
    // Distance is measured from pixel centres, hence the 0.5. With size 128 the pixel (0, 64) lies
    // 63.5 from the middle and is white, while the corner (0, 0) lies 89.8 away, beyond the radius
    // of 64, and is left untouched.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f) < size / 2.0f)
                img.setPixel(x, y, {255, 255, 255, 255});
    return img;
}

// Loads nothing: the key must equal the one given to defineTexture, and the size must be that
// picture's size, because it is passed in by hand and decides how many units the sprite covers.
SpritePtr textureSprite(const std::string& key, PixelSize size) {
    auto s = std::make_shared<Sprite>();
    s->name = s->texture = key;
    s->textureSize = size;
    return s;
}
} // namespace

// Red spans -1 to 1 on both axes and blue 0 to 2, so they share the square from 0 to 1. The point
// 0.5 tests the overlap, -0.5 lies on red alone, 1.5 on blue alone and 3 on neither.
TEST(Screenshot, HigherSortingOrderCoversLowerAtTheOverlap) {
    ScreenshotFixture f;
    SpriteRenderer* red = f.coloured("red", {0, 0, 0}, 1, cRed, {200, 200});
    SpriteRenderer* blue = f.coloured("blue", {1, 1, 0}, 2, cBlue, {200, 200});
    Image img = f.shot("sorting_blue_over_red");
    EXPECT_TRUE(near(f.at(img, 0.5f, 0.5f), kBlue)) << str(f.at(img, 0.5f, 0.5f));
    EXPECT_TRUE(near(f.at(img, -0.5f, -0.5f), kRed));
    EXPECT_TRUE(near(f.at(img, 1.5f, 1.5f), kBlue));
    EXPECT_TRUE(near(f.at(img, 3, 3), kBlack)) << "the camera's background";

    // Raising red from 1 to 3 puts it above blue's 2. Nothing moves, so only the overlap may
    // change colour; the point at 1.5 still has no red over it and must stay blue.
    red->setSortingOrder(3);
    img = f.shot("sorting_red_over_blue");
    EXPECT_TRUE(near(f.at(img, 0.5f, 0.5f), kRed));
    EXPECT_TRUE(near(f.at(img, 1.5f, 1.5f), kBlue));
    (void)blue;
}

TEST(Screenshot, ColourAlphaAndFlipShowOnTheSprite) {
    ScreenshotFixture f;
    f.backend->defineTexture("halves", halves(100, 100, kRed, kGreen));
    SpriteRenderer* plain = f.sprite("plain", {-2, 0, 0});
    plain->setSprite(textureSprite("halves", {100, 100}));
    SpriteRenderer* flipped = f.sprite("flipped", {2, 0, 0});
    flipped->setSprite(textureSprite("halves", {100, 100}));
    flipped->setFlipX(true);
    f.coloured("ghost", {0, 4, 0}, 0, {1, 1, 1, 0.5f});
    f.coloured("tinted", {0, -4, 0}, 0, {1, 0.5f, 0, 1});

    Image img = f.shot("colour_alpha_flip");
    EXPECT_TRUE(near(f.at(img, -2.3f, 0), kRed));
    EXPECT_TRUE(near(f.at(img, -1.7f, 0), kGreen));
    EXPECT_TRUE(near(f.at(img, 1.7f, 0), kGreen)) << "flipped: green on the left";
    EXPECT_TRUE(near(f.at(img, 2.3f, 0), kRed));
    EXPECT_TRUE(near(f.at(img, 0, 4), {128, 128, 128, 255}, 3)) << str(f.at(img, 0, 4));
    EXPECT_TRUE(near(f.at(img, 0, -4), {255, 128, 0, 255}, 3)) << str(f.at(img, 0, -4));
}

// Scale and rotation are set on a parent and the sprite sits at the child's origin, so the case
// passes only if the parent's transform reaches the picture. Positive degrees turn
// counterclockwise: the left half's offset (-0.3, 0) goes to (0, -0.3) after 90 degrees and to
// (0.3, 0) after 180.
TEST(Screenshot, TurnedAndMirroredObjectsTurnAndMirrorTheirPicture) {
    ScreenshotFixture f;
    f.backend->defineTexture("halves", halves(100, 100, kRed, kGreen));
    struct Case {
        const char* name;
        Vec3 scale;
        float degrees;
        bool flipY;
        Vec2 redAt, greenAt; // offsets from the object, world units
    };
    const Case cases[] = {
        {"turned", {1, 1, 1}, 90, false, {0, -0.3f}, {0, 0.3f}},         // left half now at the bottom
        {"mirroredParent", {-1, 1, 1}, 0, false, {0.3f, 0}, {-0.3f, 0}}, // negative scale mirrors
        {"flippedY", {1, 1, 1}, 0, true, {-0.3f, 0}, {0.3f, 0}},         // halves side by side stay put
        {"halfTurn", {1, 1, 1}, 180, false, {0.3f, 0}, {-0.3f, 0}},
    };
    // The objects stand at x = -3.5, -1.2, 1.1 and 3.4. Each picture is one unit wide, so the 2.3
    // spacing keeps neighbours apart and all four inside the view, which ends at 5.4 on each side.
    float x = -3.5f;
    for (const Case& c : cases) {
        GameObject* parent = f.scene->createGameObject(std::string(c.name) + "Parent");
        parent->transform().setLocalPosition({x, 0, 0});
        parent->transform().setLocalScale(c.scale);
        parent->transform().setLocalRotation(c.degrees);
        SpriteRenderer* r = f.sprite(c.name, {0, 0, 0}, 0, {100, 100}, parent);
        r->setSprite(textureSprite("halves", {100, 100}));
        r->setFlipY(c.flipY);
        x += 2.3f;
    }
    Image img = f.shot("turned_mirrored");
    // This loop must start at the same x and take the same steps as the one that placed the
    // objects, or each case would sample its neighbour.
    x = -3.5f;
    for (const Case& c : cases) {
        EXPECT_TRUE(near(f.at(img, x + c.redAt.x, c.redAt.y), kRed, 20))
            << c.name << str(f.at(img, x + c.redAt.x, c.redAt.y));
        EXPECT_TRUE(near(f.at(img, x + c.greenAt.x, c.greenAt.y), kGreen, 20)) << c.name;
        x += 2.3f;
    }
}

TEST(Screenshot, NightLightDarkensTheWorldAndALampBrightensAroundItself) {
    ScreenshotFixture f;
    f.coloured("wall", {0, 0, 0}, 0, {0.8f, 0.8f, 0.8f, 1}, {1080, 1920});
    Image day = f.shot("light_day");

    GameObject* sky = f.scene->createGameObject("night");
    auto* global = sky->addComponent<Light2D>(LightType::Global);
    global->setColor({0.55f, 0.6f, 1});
    global->setIntensity(0.35f);
    Image night = f.shot("light_night");

    GameObject* lampObject = f.scene->createGameObject("lamp");
    lampObject->transform().setLocalPosition({2, 3, 0});
    auto* lamp = lampObject->addComponent<Light2D>();
    lamp->setColor({1, 0.85f, 0.6f});
    lamp->setRadii(0.5f, 3);
    Image lit = f.shot("light_night_lamp");

    // The far point (-3, -6) is about 10.3 units from the lamp at (2, 3), well beyond its radius
    // of 3, so the lamp must leave it as it was at night.
    float dayFar = f.at(day, -3, -6).brightness();
    float nightFar = f.at(night, -3, -6).brightness();
    EXPECT_LT(nightFar, dayFar * 0.5f) << "night darkens the world";
    EXPECT_GT(nightFar, 0) << "but does not blacken it";
    EXPECT_NEAR(f.at(lit, -3, -6).brightness(), nightFar, 2) << "far from the lamp it stays night";
    float atLamp = f.at(lit, 2, 3).brightness();
    EXPECT_GT(atLamp, nightFar * 2.5f) << "the lamp lights the wall around itself";
    // 1.75 is the middle of the fall-off between the radii 0.5 and 3. The brightness there has to
    // lie strictly between the far wall and the lamp's centre, with a margin of 5, so a light with
    // a hard edge fails on one side or the other.
    float halfway = f.at(lit, 2 + 1.75f, 3).brightness();
    EXPECT_GT(halfway, nightFar + 5);
    EXPECT_LT(halfway, atLamp - 5) << "the light fades with distance";
    Rgba8 warm = f.at(lit, 2, 3);
    EXPECT_GT(warm.r, warm.b) << "the lamp's warm colour shows " << str(warm);
}

// The wall spans -3 to 3 at order 5 over a blue backdrop at order 0, and the mask covers 0 to 2.
// Its range of 0 to 10 takes in the wall's order. The backdrop is given no mask interaction, so it
// can show through the opening.
TEST(Screenshot, AMaskCutsItsSprite) {
    ScreenshotFixture f;
    f.coloured("outside", {0, 0, 0}, 0, cBlue, {1080, 1920});
    SpriteRenderer* wall = f.coloured("wall", {0, 0, 0}, 5, cRed, {600, 600});
    wall->setMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    GameObject* window = f.scene->createGameObject("windowOpening");
    window->transform().setLocalPosition({1, 0, 0});
    auto* opening = window->addComponent<SpriteMask>();
    opening->setRectSize({2, 2});
    opening->setRange(0, 10);

    Image img = f.shot("mask_rect_window");
    EXPECT_TRUE(near(f.at(img, 1, 0), kBlue)) << "the opening shows what is behind the wall";
    EXPECT_TRUE(near(f.at(img, -2, 0), kRed)) << "the wall stands around it";
    EXPECT_TRUE(near(f.at(img, 2.6f, 0), kRed));
    EXPECT_TRUE(near(f.at(img, 4, 0), kBlue)) << "beyond the wall";

    // A disc-shaped mask keeps only the disc of a sprite set to show inside masks.
    f.backend->defineTexture("disc", disc(128));
    // The disc is 1.28 units wide, radius 0.64. The point (1.55, 0.55) is about 0.78 from the
    // mask's centre, so it lies inside the picture's square but on its transparent corner. Blue
    // there means that the picture's alpha cuts the wall, not its outline or the 2 x 2 rectangle
    // set before.
    opening->setSprite(textureSprite("disc", {128, 128}));
    wall->setMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    img = f.shot("mask_disc_inside");
    EXPECT_TRUE(near(f.at(img, 1, 0), kRed)) << "inside the disc";
    EXPECT_TRUE(near(f.at(img, 1.55f, 0.55f), kBlue)) << "the disc's corner is outside it";
    EXPECT_TRUE(near(f.at(img, -2, 0), kBlue));

    opening->setRange(5, 10);
    img = f.shot("mask_out_of_range");
    EXPECT_TRUE(near(f.at(img, -2, 0), kBlue)) << "no mask in range: nothing shows inside one";
}

TEST(Screenshot, TiledBackgroundRepeatsItsSprite) {
    ScreenshotFixture f;
    f.backend->defineTexture("stripe", halves(50, 50, kRed, kGreen));
    SpriteRenderer* sky = f.sprite("sky", {0, 0, 0});
    sky->setSprite(textureSprite("stripe", {50, 50}));
    sky->setDrawMode(SpriteDrawMode::Tiled);
    sky->setSize({4, 1}); // 8 x 2 tiles of 0.5 units
    Image img = f.shot("tiled");
    // One tile is 0.5 units, so each colour is 0.25 wide and the samples run from -1.875 to -0.125
    // in steps of one half tile: even steps hit red, odd ones green. The heights 0.25 and -0.25
    // are the middles of the two rows.
    for (int i = 0; i < 8; ++i) {
        float x = -2 + 0.125f + i * 0.25f; // the middle of each half tile
        EXPECT_TRUE(near(f.at(img, x, 0.25f), i % 2 == 0 ? kRed : kGreen)) << i;
        EXPECT_TRUE(near(f.at(img, x, -0.25f), i % 2 == 0 ? kRed : kGreen)) << i;
    }
}

TEST(Screenshot, ChineseTextDrawsNonEmptyGlyphs) {
    ScreenshotFixture f;
    // Without a font no glyph could be drawn, so the test stops here instead of failing in every
    // later check.
    ASSERT_TRUE(f.backend->hasFont()) << "Noto Sans CJK SC is needed (scripts/deps installs fonts-noto-cjk)";
    TextMetrics& metrics = f.graphics.textMetrics();
    const std::string text = "猫咪的小屋";
    float width = metrics.advance(text, 48);
    EXPECT_NEAR(width, 5 * 48, 6) << "ideographs are one em wide";
    // The lambda holds text and width by reference. That works because it runs during shot(),
    // while both are still in scope.
    f.graphics.addInterfaceSource([&](std::vector<DrawCommand>& out) {
        DrawCommand c;
        c.kind = DrawKind::Text;
        c.text = text;
        c.fontSize = 48;
        c.color = {1, 0.9f, 0.2f, 1};
        c.rect = {60, 400, width, 48};
        c.baselineY = 410;
        out.push_back(c);
    });
    Image img = f.shot("text_chinese");
    // Glyphs are counted by character, not by byte: the string takes 15 bytes in UTF-8 but must
    // give 5.
    EXPECT_EQ(f.backend->stats().glyphs, 5);
    // Each glyph's own cell holds ink in the text colour.
    for (int g = 0; g < 5; ++g) {
        // Cell g covers the 48 columns from 60 + g * 48, so glyph 2 is looked for from x = 156 to
        // 203. The text's red is full and the background is black, which makes the red channel
        // alone enough to tell ink.
        int ink = 0;
        for (int y = 400; y < 460; ++y)
            for (int x = 60 + g * 48; x < 60 + (g + 1) * 48; ++x)
                if (img.pixel(x, y).r > 128) ++ink;
        EXPECT_GT(ink, 150) << "glyph " << g;
    }
    // The run ends at x = 300, and this reads 20 pixels past it.
    EXPECT_LT(img.pixel(60 + 5 * 48 + 20, 420).r, 10) << "nothing drawn after the run";
}

// The bar spans x 100 to 400, so half filled it ends at 250, between the samples at 150 and 350.
// The pie's centre is (270, 400); a quarter fill covers only the top right, and the other two
// samples lie in the top left and bottom right.
TEST(Screenshot, InterfaceImagesFillHorizontallyAndRadiallyOverTheWorld) {
    ScreenshotFixture f;
    f.coloured("world", {0, 0, 0}, 100, cBlue, {1080, 1920});
    f.graphics.addInterfaceSource([](std::vector<DrawCommand>& out) {
        DrawCommand bar;
        bar.kind = DrawKind::Quad;
        bar.rect = {100, 700, 300, 60};
        bar.color = {0, 1, 0, 1};
        bar.fill = FillMethod::Horizontal;
        bar.fillAmount = 0.5f;
        out.push_back(bar);
        DrawCommand pie = bar;
        pie.rect = {170, 300, 200, 200};
        pie.fill = FillMethod::Radial360;
        pie.fillAmount = 0.25f;
        out.push_back(pie);
        DrawCommand clipped = bar;
        // The copy brings along the bar's half fill, which would end at x = 250 and leave pixel
        // 300 empty by itself. With the fill off, only the clip, which ends at 200, can empty it.
        clipped.fill = FillMethod::None;
        clipped.rect = {100, 100, 300, 60};
        clipped.clip = Rect{100, 100, 100, 60};
        clipped.color = {1, 0, 0, 1};
        out.push_back(clipped);
    });
    Image img = f.shot("interface_fills");
    EXPECT_TRUE(near(img.pixel(150, 730), kGreen)) << "interface draws over any sorting order";
    EXPECT_TRUE(near(img.pixel(350, 730), kBlue)) << "half filled";
    EXPECT_TRUE(near(img.pixel(320, 450), kGreen)) << "a quarter pie: top right";
    EXPECT_TRUE(near(img.pixel(220, 450), kBlue));
    EXPECT_TRUE(near(img.pixel(320, 350), kBlue));
    EXPECT_TRUE(near(img.pixel(150, 130), kRed));
    EXPECT_TRUE(near(img.pixel(300, 130), kBlue)) << "clipped away";
}

// The pivot is given in shot pixels like the rectangle, not relative to it. Turned by 90 degrees
// about (300, 600), the second picture moves from x 300-400 to 200-300 and its left half comes to
// lie at y 600-650, so (250, 620) is red and (350, 650) is empty.
TEST(Screenshot, TurnedInterfaceImagesTurnAboutTheirPivot) {
    ScreenshotFixture f;
    f.backend->defineTexture("halves", halves(100, 100, kRed, kGreen));
    auto picture = textureSprite("halves", {100, 100});
    f.graphics.addInterfaceSource([picture](std::vector<DrawCommand>& out) {
        DrawCommand quarter;
        quarter.sprite = picture;
        quarter.rect = {100, 600, 100, 100};
        quarter.rotation = 90;
        quarter.pivot = {150, 650};
        out.push_back(quarter);
        DrawCommand swung = quarter;
        swung.rect = {300, 600, 100, 100};
        swung.rotation = 90;
        swung.pivot = {300, 600}; // its bottom-left corner: it swings over to the left
        out.push_back(swung);
        DrawCommand tilted = quarter;
        tilted.rect = {100, 300, 100, 100};
        tilted.rotation = 30;
        tilted.pivot = {150, 350};
        out.push_back(tilted);
    });
    Image img = f.shot("interface_turned");
    EXPECT_TRUE(near(img.pixel(150, 620), kRed)) << "a quarter turn puts the left half at the bottom";
    EXPECT_TRUE(near(img.pixel(150, 680), kGreen));
    EXPECT_TRUE(near(img.pixel(250, 620), kRed)) << "turned about its corner " << str(img.pixel(250, 620));
    EXPECT_TRUE(near(img.pixel(350, 650), kBlack)) << "nothing left where it stood";
    // Turning the offset (-20, -10) from the pivot back by 30 degrees gives x of about -22, in the
    // red left half; (170, 360) mirrors it into the green. The corner at (100, 301) goes back to x
    // of about -68, outside the half width of 50.
    EXPECT_TRUE(near(img.pixel(130, 340), kRed)) << str(img.pixel(130, 340));
    EXPECT_TRUE(near(img.pixel(170, 360), kGreen));
    EXPECT_TRUE(near(img.pixel(100, 301), kBlack)) << "its corner turned away";
}

TEST(Screenshot, SlicedPanelsKeepTheirBorders) {
    ScreenshotFixture f;
    // 30 x 30: a 10-pixel red frame around a green middle.
    Image frame(30, 30, kGreen);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            if (x < 10 || y < 10 || x >= 20 || y >= 20) frame.setPixel(x, y, kRed);
    f.backend->defineTexture("panel", frame);
    auto panel = std::make_shared<Sprite>(*textureSprite("panel", {30, 30}));
    panel->border = {10, 10, 10, 10};
    f.graphics.addInterfaceSource([panel](std::vector<DrawCommand>& out) {
        DrawCommand c;
        c.rect = {100, 100, 300, 200};
        c.sprite = panel;
        c.sliced = true;
        out.push_back(c);
    });
    // The 30-pixel picture is drawn 300 wide. Plain stretching would make the red frame 100 pixels
    // wide and turn x = 115 and 385 red; sliced, the frame covers only 100-110 and 390-400.
    Image img = f.shot("interface_sliced");
    EXPECT_TRUE(near(img.pixel(105, 200), kRed)) << "left border";
    EXPECT_TRUE(near(img.pixel(115, 200), kGreen)) << "the border stays 10 pixels wide";
    EXPECT_TRUE(near(img.pixel(385, 200), kGreen));
    EXPECT_TRUE(near(img.pixel(395, 200), kRed));
}

TEST(Screenshot, BlurSoftensASharpEdge) {
    ScreenshotFixture f;
    // The sprite spans x from -5.4 to 0 over the full height, so the picture holds one vertical
    // edge at pixel column 270 and any row shows the same step from white to black.
    f.coloured("white", {-5.4f / 2, 0, 0}, 0, Color::white(), {540, 1920});
    Image sharp = f.shot("blur_off");
    auto* blur = f.camera->gameObject().addComponent<BlurEffect>();
    blur->setStrength(24);
    f.graphics.addInterfaceSource([](std::vector<DrawCommand>& out) {
        DrawCommand c;
        c.kind = DrawKind::FilledRect;
        c.rect = {10, 10, 40, 40};
        out.push_back(c);
    });
    Image soft = f.shot("blur_on");
    int edge = f.px(0, 0).first;
    EXPECT_GT(sharp.pixel(edge - 3, 480).r, 250);
    EXPECT_LT(sharp.pixel(edge + 3, 480).r, 5);
    // Three pixels either side of the edge the sharp shot is still pure white and pure black, so
    // any bleeding must come from the blur.
    float inside = soft.pixel(edge - 3, 480).r, outside = soft.pixel(edge + 3, 480).r;
    EXPECT_LT(inside, 250) << "the edge bleeds";
    EXPECT_GT(outside, 5);
    EXPECT_GT(soft.pixel(edge - 60, 480).r, 245) << "far from the edge the colour holds";
    EXPECT_EQ(soft.pixel(30, 30).r, 255) << "the interface is drawn sharp over the blur";
}

namespace {
// Draws a figure without any skeleton or animation behind it. The pose is public and read anew at
// each emitDraws call, so a test changes the picture by setting the pose between two shots.
class FigureStandIn final : public CustomRenderer {
    ENGINE_COMPONENT(FigureStandIn)
public:
    FigurePose pose;
    void emitDraws(std::vector<WorldItem>& out, TextureInfo*) const override {
        WorldItem w;
        w.kind = WorldItemKind::Figure;
        // The rectangle runs from -1 to 1 across and from 0 to 2 upwards, so the object's position
        // is the middle of the figure's foot line, not its centre.
        w.localRect = {-1, 0, 2, 2};
        w.toWorld = transform().localToWorld();
        w.figure = pose;
        out.push_back(w);
    }
};
} // namespace

TEST(Screenshot, PlaceholderFigureMovesWithItsAnimation) {
    ScreenshotFixture f;
    f.coloured("floor", {0, 0, 0}, 0, Color::white(), {1080, 1920});
    GameObject* o = f.scene->createGameObject("cat");
    o->transform().setLocalPosition({0, -1, 0});
    auto* fig = o->addComponent<FigureStandIn>();
    fig->pose = {"walk", "orange", 0, 1, true};
    Image a = f.shot("figure_walk_0");
    fig->pose.time = 0.25f;
    Image b = f.shot("figure_walk_quarter");
    int coloured = 0, changed = 0;
    // With the object at y = -1 the figure's rectangle covers x 220-320 and y 430-530 in the shot.
    // The scan adds a margin around it, and since the floor is white, each pixel that is not white
    // counts as part of the figure or its label.
    for (int y = 380; y < 600; ++y)
        for (int x = 200; x < 340; ++x) {
            Rgba8 p = a.pixel(x, y), q = b.pixel(x, y);
            if (!near(p, {255, 255, 255, 255}, 10)) ++coloured;
            if (!near(p, q, 10)) ++changed;
        }
    EXPECT_GT(coloured, 3000) << "a figure stands there";
    EXPECT_GT(changed, 100) << "it moves as its animation plays";
    if (f.backend->hasFont()) {
        EXPECT_GT(f.backend->stats().glyphs, 0) << "its animation name is written under it";
    }
}

// The resources are declared before the fixture, so they outlive the backend that keeps a pointer
// to them. The sprites name their pictures without the extension that the stored file has.
TEST(Screenshot, PicturesLoadThroughTheResourcesAndMissingOnesAreLoggedOnce) {
    MemoryResources resources;
    auto png = encodePng(halves(40, 20, kRed, kBlue));
    ASSERT_TRUE(png);
    resources.add("Images/icons/flag.png", *png);
    SdlRenderOptions options;
    options.images.resources = &resources;
    ScreenshotFixture f(options);
    SpriteRenderer* flag = f.sprite("flag", {0, 0, 0});
    flag->setSprite(Sprite::fromTexture("Images/icons/flag"));
    SpriteRenderer* missing = f.sprite("missing", {2, 2, 0});
    missing->setSprite(Sprite::fromTexture("Images/icons/nothing"));

    // Checked before the first frame, so the size must be known without the picture having been
    // drawn: 40 pixels make 0.4 units.
    EXPECT_EQ(flag->bounds().width, 0.4f) << "size read from the picture's header";
    Image img = f.shot("resources_flag");
    EXPECT_TRUE(near(f.at(img, -0.1f, 0), kRed));
    EXPECT_TRUE(near(f.at(img, 0.1f, 0), kBlue));
    // The second shot asks for the missing picture again; only then does a count of one line show
    // that the failure is remembered and not logged each frame.
    f.shot("resources_flag_again");
    int lines = 0;
    for (const LogLine& l : f.engine.log().history())
        if (l.message.find("Images/icons/nothing") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

// Goes through the graphics module's own screenshot call, which needs a rendered frame first, and
// decodes the file again to check what was written.
TEST(Screenshot, ScreenshotFileHoldsTheFrame) {
    ScreenshotFixture f;
    f.coloured("red", {0, 0, 0}, 0, cRed, {200, 200});
    f.frame();
    auto dir = std::filesystem::temp_directory_path() / "cathouse_render_shot";
    std::filesystem::create_directories(dir);
    auto file = dir / "frame.png";
    ASSERT_TRUE(f.graphics.screenshot(f.engine, file.string()));
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    auto image = decodeImage(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 540);
    EXPECT_TRUE(near(image->pixel(270, 480), kRed));
    // The folders are not created for the caller: a path into a missing one must return false and
    // leave an error naming the file in the log.
    EXPECT_FALSE(f.graphics.screenshot(f.engine, (dir / "no/such/folder/x.png").string()));
    EXPECT_TRUE(f.engine.log().contains(LogLevel::Error, "x.png"));
    std::filesystem::remove_all(dir);
}

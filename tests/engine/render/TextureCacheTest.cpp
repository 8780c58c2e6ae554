// What the SDL backend keeps of the pictures it draws: the texture budget with its least recently
// drawn pictures evicted (and decoded again when they come back), interface pictures left
// undecoded while they cannot show, pictures decoded at about the size they are shown at, and the
// stored setting that replaces the budget.
#include "ScreenshotFixture.h"
#include "engine/render/PixelTexture.h"
#include "engine/storage/Resources.h"
#include "engine/storage/StorageModule.h"

#include <gtest/gtest.h>
#include <string>

using namespace engine;
using test::ScreenshotFixture;

namespace {

// Pure red and pure blue lie far apart in two channels, so the tolerance in near() can't mistake
// one for the other.
constexpr Rgba8 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// One colour over the whole picture means a sample gives the same answer wherever it falls, and
// averaging pixels while shrinking doesn't change it.
Image filled(int w, int h, Rgba8 colour) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, colour);
    return img;
}

// Compares each colour channel on its own and ignores alpha. With the default tolerance 243 still
// passes for 255, which leaves room for rounding in scaling and blending.
bool near(Rgba8 a, Rgba8 b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Pictures "Images/p0" .. "Images/p<n-1>" of `side` x `side` pixels, red and blue by turns.
MemoryResources pictures(int n, int side) {
    MemoryResources resources;
    // Even numbers are red and odd ones blue, so a neighbour's picture shown by mistake has the
    // wrong colour.
    for (int i = 0; i < n; ++i)
        resources.add("Images/p" + std::to_string(i) + ".png",
                      *encodePng(filled(side, side, i % 2 ? kBlue : kRed)));
    return resources;
}

// The options keep only a pointer to the resources. The tests therefore declare the resources
// before the fixture, so that they are destroyed after it.
SdlRenderOptions withPictures(MemoryResources& resources, size_t budget) {
    SdlRenderOptions options;
    options.images.resources = &resources;
    options.textureBudgetBytes = budget;
    return options;
}

DrawCommand icon(const std::string& texture, Rect rect) {
    DrawCommand c;
    c.kind = DrawKind::Quad;
    c.sprite = Sprite::fromTexture(texture);
    c.rect = rect;
    return c;
}

} // namespace

TEST(TextureCache, KeepsWithinItsBudgetAndDecodesAnEvictedPictureAgainWhenItIsDrawn) {
    constexpr int kSide = 128; // 64 KiB a picture
    MemoryResources resources = pictures(12, kSide);
    // At 128 x 128 x 4 = 65,536 bytes a picture, the budget holds four of the twelve.
    ScreenshotFixture f(withPictures(resources, 256 * 1024));
    SpriteRenderer* shown = f.sprite("shown", {0, 0, 0});
    // The one sprite changes its picture before each frame, so a single picture is in use at a
    // time and the earlier ones are free to go.
    for (int i = 0; i < 12; ++i) {
        shown->setSprite(Sprite::fromTexture("Images/p" + std::to_string(i)));
        f.frame();
        EXPECT_LE(f.backend->stats().textureBytes, 256u * 1024) << "after picture " << i;
    }
    EXPECT_EQ(f.backend->stats().texturesLoaded, 12);
    // Twelve were loaded and at most four fit, so at least eight must have gone.
    EXPECT_GE(f.backend->stats().texturesEvicted, 8);

    shown->setSprite(Sprite::fromTexture("Images/p0")); // long gone from the cache
    Image img = f.shot("texture_budget_back_again");
    // A thirteenth load shows that p0 was decoded again, not found in the cache.
    EXPECT_EQ(f.backend->stats().texturesLoaded, 13);
    EXPECT_TRUE(near(ScreenshotFixture::at(img, 0, 0), kRed));
}

TEST(TextureCache, PicturesDrawnInOneFrameAllShowEvenPastTheBudget) {
    MemoryResources resources = pictures(6, 128);
    ScreenshotFixture f(withPictures(resources, 64 * 1024)); // room for one
    // All six sprites stand in the same frame, 1.5 units apart from x = -4 to x = 3.5. Together
    // they need 384 KiB against a budget of 64 KiB.
    for (int i = 0; i < 6; ++i)
        f.sprite("p" + std::to_string(i), {float(i) * 1.5f - 4, 0, 0})
            ->setSprite(Sprite::fromTexture("Images/p" + std::to_string(i)));
    Image img = f.shot("texture_budget_one_frame");
    // Each sample is taken 0.6 off the sprite's position on both axes. The colours must alternate,
    // so a picture evicted before it was drawn, or replaced by another, would show.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(near(ScreenshotFixture::at(img, float(i) * 1.5f - 4 + 0.6f, 0.6f), i % 2 ? kBlue : kRed))
            << "picture " << i;
}

TEST(TextureCache, InterfacePicturesThatCannotShowAreNotDecoded) {
    MemoryResources resources = pictures(4, 64);
    ScreenshotFixture f(withPictures(resources, 0));
    f.graphics.addInterfaceSource([](std::vector<DrawCommand>& out) {
        out.push_back(icon("Images/p0", {100, 100, 64, 64}));  // on the screen
        // This spans y from -400 to -336, entirely under the screen's lower edge at 0.
        out.push_back(icon("Images/p1", {100, -400, 64, 64})); // a closed panel below the screen
        DrawCommand scrolledAway = icon("Images/p2", {100, 700, 64, 64});
        // The picture spans y 700 to 764 and the clip 300 to 500. They don't meet, so nothing
        // shows even if the rectangle itself is on the screen.
        scrolledAway.clip = Rect{0, 300, 540, 200}; // a list row outside its list
        out.push_back(scrolledAway);
        DrawCommand inList = icon("Images/p3", {100, 350, 64, 64});
        // With the same clip, y 350 to 414 lies inside 300 to 500, so the clip alone is no reason
        // to skip a picture.
        inList.clip = Rect{0, 300, 540, 200};
        out.push_back(inList);
    });
    f.frame();
    // Only p0 and p3 are decoded, and the commands for p1 and p2 are missing from the command
    // count as well.
    EXPECT_EQ(f.backend->stats().texturesLoaded, 2);
    EXPECT_EQ(f.backend->stats().interfaceCommands, 2);
}

TEST(TextureCache, AnIconIsDecodedAtAboutTheSizeItIsShown) {
    MemoryResources resources = pictures(1, 512);
    ScreenshotFixture f(withPictures(resources, 0));
    f.graphics.addInterfaceSource([](std::vector<DrawCommand>& out) {
        out.push_back(icon("Images/p0", {100, 100, 60, 60}));
    });
    Image img = f.shot("texture_icon_reduced");
    // 512 halves three times to 64, the first size not below 60.
    EXPECT_EQ(f.backend->stats().textureBytes, size_t(64 * 64 * 4));
    // The icon covers 100 to 160 on both axes, so this is its middle.
    EXPECT_TRUE(near(img.pixel(130, 130), kRed));
}

TEST(TextureCache, APaintedPictureIsKeptUpToDateAndLetGoWithItsPainter) {
    ScreenshotFixture f;
    auto painted = std::make_shared<PixelTexture>(filled(32, 32, kRed));
    SpritePtr sprite = Sprite::fromPixels(painted);
    // The sprite is captured by reference. Resetting it later both ends the drawing and leaves no
    // copy of the pointer in this callback.
    f.graphics.addInterfaceSource([&sprite](std::vector<DrawCommand>& out) {
        if (sprite) out.push_back(DrawCommand{.rect = {100, 100, 64, 64}, .sprite = sprite});
    });
    Image first = f.shot("texture_painted_red");
    EXPECT_TRUE(near(first.pixel(110, 110), kRed));
    for (int y = 0; y < 16; ++y) // the bottom half turns blue
        for (int x = 0; x < 32; ++x)
            painted->edit().setPixel(x, y, kBlue);
    // The rectangle is x, y, width, height and covers exactly the rows edited above, 0 to 15.
    painted->markChanged({0, 0, 32, 16});
    Image second = f.shot("texture_painted_half_blue");
    // The 32 pixel picture is shown at twice its size from 100 up. Screen y 110 falls in row 5,
    // which is now blue, and y 155 in row 27, which is still red.
    EXPECT_TRUE(near(second.pixel(110, 110), kBlue));
    EXPECT_TRUE(near(second.pixel(110, 155), kRed));
    EXPECT_EQ(f.backend->stats().texturesLoaded, 1) << "a change is uploaded, not a new texture";

    // Both pointers are dropped so that the test itself no longer owns the painted picture.
    sprite.reset();
    painted.reset();
    f.frame();
    // The texture has to be gone by the end of the second frame, not necessarily the first.
    f.frame();
    EXPECT_EQ(f.backend->stats().textureBytes, 0u);
}

TEST(TextureCache, TheStoredSettingSetsTheBudget) {
    Engine engine;
    engine.log().setStderr(false);
    EXPECT_EQ(renderOptionsFor(engine).textureBudgetBytes, size_t(SdlRenderOptions::kDefaultTextureBudgetMiB)
                                                               << 20)
        << "no storage: the default";
    auto& storage = engine.addModule<StorageModule>(Paths{}, engine.log());
    storage.settings().setInt(SdlRenderOptions::kTextureBudgetSetting, 48);
    // The setting is in MiB and the budget in bytes: 48 << 20 is 50,331,648. It is read on each
    // call, so the new value counts without a new engine.
    EXPECT_EQ(renderOptionsFor(engine).textureBudgetBytes, size_t(48) << 20);
    // A negative number cast straight to size_t would become an enormous budget, so the default
    // must be used instead.
    storage.settings().setInt(SdlRenderOptions::kTextureBudgetSetting, -5);
    EXPECT_EQ(renderOptionsFor(engine).textureBudgetBytes, size_t(SdlRenderOptions::kDefaultTextureBudgetMiB)
                                                               << 20);
    EXPECT_FALSE(engine.log().history().empty()) << "a bad budget is logged";
}

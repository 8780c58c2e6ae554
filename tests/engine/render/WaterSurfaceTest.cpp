// The water surface: its picture cut into bands that sway with a travelling wave set through its
// material, in the render list every backend draws (so the window and screenshots agree).
#include "engine/render/effects/WaterSurface.h"

#include "tests/engine/render/RenderFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using engine::Sprite;
using engine::WaterSurfaceRenderer;
using engine::test::RenderFixture;

namespace {

// Builds a pond of 400 x 200 pixels, which is 4 x 2 units around the object's origin. Its eight
// bands are each 0.25 units high and show 25 pixels of the picture.
WaterSurfaceRenderer* pond(RenderFixture& f) {
    engine::GameObject* o = f.scene->createGameObject("Pond");
    auto* water = o->addComponent<WaterSurfaceRenderer>();
    auto picture = std::make_shared<Sprite>();
    picture->texture = "Images/pond";
    picture->textureSize = {400, 200};
    water->setSprite(picture);
    water->setBands(8);
    return water;
}

// Every call runs a new frame, so it also moves the wave on unless its speed is zero.
std::vector<const engine::WorldItem*> bands(RenderFixture& f) {
    return f.frame().worldItemsNamed("Pond");
}

} // namespace

TEST(WaterSurface, DrawsItsPictureInBandsThatSwayByTheWave) {
    RenderFixture f;
    WaterSurfaceRenderer* water = pond(f);
    water->material().SetFloat("_WaveAmount", 0.05f);
    water->material().SetFloat("_WaveFrequency", 6);
    // With no speed the phase stays out of the sum, and the expected sway depends on the band's
    // height alone.
    water->material().SetFloat("_WaveSpeed", 0);
    auto items = bands(f);
    ASSERT_EQ(items.size(), 8u);
    for (size_t i = 0; i < items.size(); ++i) {
        const engine::WorldItem& w = *items[i];
        // The wave is taken at the middle of the band. For band 0, v is 0.0625, so the sway is 0.2
        // * sin(0.375), about 0.073, and x is about -1.927.
        float v = (float(i) + 0.5f) / 8;
        EXPECT_NEAR(w.localRect.x, -2 + 0.05f * 4 * std::sin(v * 6), 1e-4f) << i;
        EXPECT_NEAR(w.localRect.y, -1 + 0.25f * float(i), 1e-4f);
        EXPECT_NEAR(w.localRect.height, 0.25f, 1e-5f);
        ASSERT_TRUE(w.sprite);
        EXPECT_NEAR(w.sprite->rect.y, 25.0f * float(i), 1e-3f) << "each band shows its own strip";
    }
}

TEST(WaterSurface, TheWaveTravelsWithGameTimeAndHoldsWhenTheGameIsPaused) {
    RenderFixture f;
    WaterSurfaceRenderer* water = pond(f);
    water->material().SetFloat("_WaveSpeed", 2);
    f.frame();
    float before = water->phase();
    f.frame();
    // One frame lasts 1/60 second, so speed 2 adds about 0.033 to the phase.
    EXPECT_NEAR(water->phase() - before, 2.0f / 60, 1e-4f);
    f.engine.time().timeScale = 0;
    before = water->phase();
    f.frame();
    EXPECT_FLOAT_EQ(water->phase(), before);
}

TEST(WaterSurface, NonsenseSettingsLeaveTheWaterStillInsteadOfBroken) {
    RenderFixture f;
    WaterSurfaceRenderer* water = pond(f);
    water->material().SetFloat("_WaveAmount", std::numeric_limits<float>::quiet_NaN());
    water->material().SetFloat("_WaveSpeed", std::numeric_limits<float>::infinity());
    for (const engine::WorldItem* w : bands(f)) {
        // The left edge must be exactly at rest. A NaN let through would spread into every band's
        // position.
        EXPECT_FLOAT_EQ(w->localRect.x, -2);
        EXPECT_TRUE(std::isfinite(w->color.r));
    }
    // The band count is clamped at both ends: zero would leave nothing to draw, and a huge count
    // would flood the render list.
    water->setBands(0);
    EXPECT_EQ(water->bands(), 1);
    water->setBands(1'000'000);
    EXPECT_LE(water->bands(), 512);
}

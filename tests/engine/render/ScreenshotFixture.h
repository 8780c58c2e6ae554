// Renders fixture scenes offscreen with the SDL backend and reads the pixels back.
// Every shot is also written under <build>/screenshots/render/ to be looked at.
#pragma once

#include "RenderFixture.h"
#include "engine/render/sdl/SdlRenderBackend.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace engine::test {

// 540 x 960 keeps the sanitized tests quick; the camera shows the same 10.8 x 19.2 units
// as on the full screen, at 50 pixels per unit.
inline constexpr PixelSize kShotSize{540, 960};
inline constexpr float kPixelsPerUnit = 50;

struct ScreenshotFixture : RenderFixture {
    SdlRenderBackend* backend = nullptr;

    explicit ScreenshotFixture(SdlRenderOptions options = {})
        : RenderFixture(kShotSize) {
        options.log = &engine.log();
        std::string error;
        auto b = SdlRenderBackend::createOffscreen(kShotSize, options, &error);
        if (!b) ADD_FAILURE() << error;
        backend = b.get();
        graphics.setBackend(std::move(b));
        camera->setBackgroundColor(Color::black());
    }

    // World point -> pixel of the shot (bottom-left origin).
    static std::pair<int, int> px(float x, float y) {
        return {int(kShotSize.width / 2 + x * kPixelsPerUnit),
                int(kShotSize.height / 2 + y * kPixelsPerUnit)};
    }

    Image shot(const std::string& name) {
        frame();
        auto image = backend->capture();
        if (!image) {
            ADD_FAILURE() << "no frame captured";
            return {};
        }
        if (const char* dir = std::getenv("CATHOUSE_BUILD_DIR")) {
            std::filesystem::path out = std::filesystem::path(dir) / "screenshots" / "render";
            std::filesystem::create_directories(out);
            savePng(*image, (out / (name + ".png")).string());
        }
        return *image;
    }

    static Rgba8 at(const Image& image, float worldX, float worldY) {
        auto [x, y] = px(worldX, worldY);
        return image.pixel(x, y);
    }

    SpriteRenderer* coloured(const std::string& name, Vec3 pos, int order, Color color,
                             PixelSize pixels = {100, 100}) {
        SpriteRenderer* r = sprite(name, pos, order, pixels);
        r->setColor(color);
        return r;
    }
};

inline bool near(Rgba8 p, Rgba8 q, int tolerance = 6) {
    return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
           std::abs(p.b - q.b) <= tolerance;
}

inline std::string str(Rgba8 p) {
    return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + "," +
           std::to_string(p.a) + ")";
}

} // namespace engine::test

// One frame of drawing at the full 1080 x 1920 with SDL's software renderer (the headless
// screenshot path, and the slowest renderer we ship): 1 000 world sprites (half of them
// mirrored), 200 interface images and 50 Chinese labels. Reports the frame time and the
// process's peak memory.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/SdlRenderBackend.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <random>
#include <sys/resource.h>

using namespace engine;

namespace {

// Sprites and images pick from the same 24 textures, so about 40 world sprites share each one and
// the cost measured is mostly drawing, not decoding.
constexpr int kSprites = 1000, kImages = 200, kLabels = 50, kTextures = 24;

// Fills an image with an ellipse in one colour. d is the distance from the centre, scaled so that
// it reaches 1 at the middle of each side. Up to 0.9 the pixel is opaque; beyond that alpha falls
// to 0 at the rim, so d = 0.95 gives 0.05 * 2550, about 127. This leaves soft edges that have to
// be blended.
Image blob(int w, int h, Rgba8 c) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
            float d = std::sqrt(dx * dx + dy * dy) * 2;
            if (d < 1) img.setPixel(x, y, {c.r, c.g, c.b, uint8_t(d > 0.9f ? (1 - d) * 2550 : 255)});
        }
    return img;
}

// The engine is declared before graphics because that reference is bound to a module the engine
// creates. The interface source keeps a pointer to this object, so a Scenario must stay where it
// was built.
struct Scenario {
    Engine engine;
    Graphics& graphics;
    SdlRenderBackend* backend = nullptr;
    std::vector<SpritePtr> sprites;

    explicit Scenario(bool lights, bool turned = false)
        : graphics(engine.addModule<Graphics>(Graphics::kReferenceScreen)) {
        engine.log().setStderr(false);
        SdlRenderOptions options;
        options.log = &engine.log();
        auto b = SdlRenderBackend::createOffscreen(Graphics::kReferenceScreen, options);
        // Taken before the move below empties b; the textures and the counters are still reached
        // through this pointer after graphics owns the backend.
        backend = b.get();
        graphics.setBackend(std::move(b));

        std::mt19937 rng(7);
        for (int i = 0; i < kTextures; ++i) {
            std::string key = "bench/" + std::to_string(i);
            // Each side is 64 to 255 pixels, so the 16-pixel borders set below always leave a
            // middle of at least 32 to stretch.
            int w = 64 + int(rng() % 192), h = 64 + int(rng() % 192);
            backend->defineTexture(key, blob(w, h, {uint8_t(rng()), uint8_t(rng()), uint8_t(rng()), 255}));
            auto s = std::make_shared<Sprite>();
            s->texture = s->name = key;
            s->textureSize = {w, h};
            s->border = {16, 16, 16, 16};
            sprites.push_back(s);
        }

        // The builder uses the constructor's rng by reference, so the scene has to be loaded
        // before the constructor returns.
        engine.scenes().add("bench", [&, lights, turned](Scene& scene) {
            GameObject* cam = scene.createGameObject("Main Camera");
            cam->setTag("MainCamera");
            cam->transform().setLocalPosition({0, 0, -10});
            cam->addComponent<Camera>()->setOrthographicSize(9.6f);
            std::uniform_real_distribution<float> x(-5.4f, 5.4f), y(-9.6f, 9.6f);
            // With turned set, each sprite takes at least one more number from rng, which shifts
            // all later draws: the turned scene has a different layout, not the same one rotated.
            for (int i = 0; i < kSprites; ++i) {
                GameObject* o = scene.createGameObject("s" + std::to_string(i));
                o->transform().setLocalPosition({x(rng), y(rng), 0});
                // Furniture stands upright and is often mirrored; a quarter turned shows
                // what turning costs the software renderer.
                if (turned && rng() % 4 == 0) o->transform().setLocalRotation(float(rng() % 360));
                auto* r = o->addComponent<SpriteRenderer>();
                r->setSprite(sprites[rng() % sprites.size()]);
                r->setSortingOrder(int(rng() % 50));
                r->setFlipX(rng() % 2 == 0);
            }
            // Lights are placed after the sprites have taken their numbers, so the night scene
            // holds exactly the same sprites as the day one.
            if (lights) {
                scene.createGameObject("night")->addComponent<Light2D>(LightType::Global)->setIntensity(0.4f);
                for (int i = 0; i < 6; ++i) {
                    GameObject* lamp = scene.createGameObject("lamp");
                    lamp->transform().setLocalPosition({x(rng), y(rng), 0});
                    lamp->addComponent<Light2D>()->setRadii(0.5f, 2.5f);
                }
            }
        });
        engine.scenes().loadNow("bench");

        graphics.addInterfaceSource([this](std::vector<DrawCommand>& out) {
            // Seeded anew on every call, so each frame gets identical commands and the timings
            // stay comparable.
            std::mt19937 ui(11);
            for (int i = 0; i < kImages; ++i) {
                DrawCommand c;
                c.rect = {float(ui() % 980), float(ui() % 1820), 60 + float(ui() % 200),
                          60 + float(ui() % 120)};
                c.sprite = sprites[ui() % sprites.size()];
                c.sliced = i % 3 == 0;
                if (i % 7 == 0) c.fill = FillMethod::Horizontal, c.fillAmount = 0.6f;
                // Where both tests hold (i = 0, 77 and 154) this one wins, leaving 26 horizontal
                // and 19 radial fills.
                if (i % 11 == 0) c.fill = FillMethod::Radial360, c.fillAmount = 0.7f;
                c.color.a = i % 5 == 0 ? 0.6f : 1;
                out.push_back(c);
            }
            static const char* kTexts[] = {"猫咪的小屋", "金币 12345", "今天也要开心哦！", "商店",
                                           "装修模式 · 家具"};
            for (int i = 0; i < kLabels; ++i) {
                DrawCommand t;
                t.kind = DrawKind::Text;
                t.text = kTexts[i % 5];
                // Sizes run through 28, 36, 44 and 52 while the texts repeat every five, so all 20
                // pairings occur within the 50 labels.
                t.fontSize = 28 + float(i % 4) * 8;
                t.rect = {40 + float(ui() % 700), float(ui() % 1800), 400, t.fontSize};
                t.baselineY = t.rect.y;
                t.color = {0.2f, 0.15f, 0.1f, 1};
                out.push_back(t);
            }
        });
    }
};

// The peak belongs to the whole process and never falls, so a benchmark run after a heavier one
// reports at least that one's figure. Run one alone to get its own peak.
void reportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MiB"] = double(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB on Linux
}

// The engine is stepped once and not again, so the loop times drawing an unchanging scene without
// any game update. The counters describe the last frame drawn.
void renderFrame(benchmark::State& state, bool lights, bool turned = false) {
    Scenario s(lights, turned);
    s.engine.frame(1 / 60.f);
    s.graphics.renderFrame(s.engine); // decode textures and glyphs outside the timing
    for (auto _ : state) {
        s.graphics.renderFrame(s.engine);
        benchmark::ClobberMemory();
    }
    state.counters["world"] = s.backend->stats().worldItems;
    state.counters["glyphs"] = s.backend->stats().glyphs;
    reportPeakMemory(state);
}

void BM_SoftwareFrame(benchmark::State& state) {
    renderFrame(state, false);
}
void BM_SoftwareFrameAtNight(benchmark::State& state) {
    renderFrame(state, true);
}
void BM_SoftwareFrameQuarterTurned(benchmark::State& state) {
    renderFrame(state, false, true);
}

// Times collecting the draw commands without handing them to the backend; set against
// BM_SoftwareFrame, it shows how much of a frame is spent on pixels.
void BM_BuildRenderListOnly(benchmark::State& state) {
    Scenario s(false);
    s.engine.frame(1 / 60.f);
    for (auto _ : state)
        benchmark::DoNotOptimize(s.graphics.buildFrame(s.engine));
    reportPeakMemory(state);
}

} // namespace

BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareFrameAtNight)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareFrameQuarterTurned)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildRenderListOnly)->Unit(benchmark::kMillisecond);

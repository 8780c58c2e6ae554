// Rubbing an erase-to-reveal picture: one brush stroke (the pointer's movement of one frame
// while rubbing fast), the same stroke through the card with its cover's pixels repainted,
// measuring the uncovered fraction by counting every pixel (the running figure costs nothing),
// and bringing a renderer's copy of the cover up to date after a stroke.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScratchCard.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

// The story's picture: 900 x 640 canvas pixels at half density, a brush 110 across.
constexpr int kMaskW = 450, kMaskH = 320;
constexpr float kBrush = 55;

void BM_ScratchStroke(benchmark::State& state) {
    ui::ScratchMask mask(kMaskW, kMaskH);
    ui::ScratchBrush brush = ui::ScratchBrush::round(kBrush);
    const float travel = float(state.range(0)); // mask pixels the pointer moved this frame
    float x = 40;
    for (auto _ : state) {
        if (x + travel > kMaskW - 40) {
            state.PauseTiming();
            mask.reset(); // keep rubbing a covered picture, not an empty one
            x = 40;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(mask.stroke(brush, {x, 160}, {x + travel, 170}, kBrush / 4));
        x += travel;
    }
}
BENCHMARK(BM_ScratchStroke)->Arg(10)->Arg(40)->Arg(120);

void BM_ScratchMeasureFraction(benchmark::State& state) {
    ui::ScratchMask mask(int(state.range(0)), int(state.range(0)) * 16 / 9);
    ui::ScratchBrush brush = ui::ScratchBrush::round(kBrush);
    mask.stroke(brush, {0, 0}, {float(mask.width()), float(mask.height())}, 8, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(mask.recount());
    state.counters["pixels"] = double(mask.width()) * mask.height();
}
BENCHMARK(BM_ScratchMeasureFraction)->Arg(kMaskW)->Arg(1080);

struct CardScreen {
    Engine engine;
    ui::ScratchCard* card = nullptr;
    CardScreen() {
        engine.log().setStderr(false);
        ui::installInterface(engine);
        engine.addModule<Graphics>(PixelSize{1080, 1920});
        engine.scenes().add("bench", [](Scene&) {});
        engine.scenes().loadNow("bench");
        GameObject* canvas = ui::createUiObject(*engine.scenes().activeScene(), "Canvas");
        canvas->addComponent<ui::Canvas>();
        GameObject* go = ui::createUiObject(*engine.scenes().activeScene(), "Card", canvas);
        go->getComponent<ui::RectTransform>()->setSizeDelta({900, 640});
        card = go->addComponent<ui::ScratchCard>();
        card->setBrushSize(kBrush * 2);
        card->setRevealRestOnComplete(false);
        card->setCompletionThreshold(1);
        engine.frame(1 / 60.0f);
    }
};

void BM_ScratchCardRubOneFrame(benchmark::State& state) {
    CardScreen s;
    float x = 150;
    for (auto _ : state) {
        if (x > 930) {
            state.PauseTiming();
            s.card->reset();
            x = 150;
            state.ResumeTiming();
        }
        s.card->rubAlong({x, 960}, {x + 80, 975}); // screen pixels: 80 px of finger travel
        x += 80;
    }
}
BENCHMARK(BM_ScratchCardRubOneFrame);

void BM_ScratchCoverUpload(benchmark::State& state) {
    CardScreen s;
    auto backend = SdlRenderBackend::createOffscreen({1080, 1920}, {});
    auto& graphics = *s.engine.findModule<Graphics>();
    graphics.setBackend(std::move(backend));
    graphics.renderFrame(s.engine);
    float x = 150;
    for (auto _ : state) {
        state.PauseTiming();
        if (x > 930) {
            s.card->reset();
            x = 150;
        }
        s.card->rubAlong({x, 960}, {x + 80, 975});
        x += 80;
        state.ResumeTiming();
        graphics.renderFrame(s.engine); // the frame that shows the stroke
    }
}
BENCHMARK(BM_ScratchCoverUpload)->Unit(benchmark::kMillisecond);

} // namespace

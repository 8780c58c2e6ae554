// The interface's per-frame work: layout and draw listing of a busy screen (200 images,
// 50 Chinese labels), ray casts among 1 000 graphics, a whole engine frame with the event
// system, and laying out a long rich-text paragraph.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

using namespace engine;

// Shared set-up of the benchmarks that need a live interface. The engine is a member, so it lives
// as long as the raw ui and canvas pointers taken from it.
struct Screen {
    Engine engine;
    ui::UiSystem* ui = nullptr;
    GameObject* canvas = nullptr;

    Screen() {
        engine.log().setStderr(false);
        ui::installInterface(engine);
        // Can only be looked up after installInterface; the benchmarks use it without a null
        // check.
        ui = engine.findModule<ui::UiSystem>();
        engine.addModule<Graphics>(PixelSize{1080, 1920});
        engine.scenes().add("bench", [](Scene&) {});
        // scene() dereferences the active scene, so one has to be loaded before the canvas is
        // created.
        engine.scenes().loadNow("bench");
        canvas = ui::createUiObject(scene(), "Canvas");
        canvas->addComponent<ui::Canvas>();
    }
    Scene& scene() { return *engine.scenes().activeScene(); }

    // Panels of 10 images each, every fourth image with a label and a button.
    void fill(int images, int labels) {
        // Only cells count towards `images`. The panels carry an Image too, so fill(200, 50) makes
        // 20 panels and 220 images.
        int made = 0, labelled = 0;
        for (int p = 0; made < images; ++p) {
            GameObject* panel = ui::createUiObject(scene(), "panel", canvas);
            auto& prt = *panel->getComponent<ui::RectTransform>();
            prt.setSizeDelta({1000, 160});
            // Ten rows, 170 apart, from 800 down to -730. Panel 10 lands on panel 0 again, so 1000
            // images stack ten panels deep in each row.
            prt.setAnchoredPosition({0, 800.0f - 170 * (p % 10)});
            panel->addComponent<ui::Image>();
            // Stops in the middle of a panel when the count is reached: 25 images give panels of
            // 10, 10 and 5.
            for (int i = 0; i < 10 && made < images; ++i, ++made) {
                GameObject* cell = ui::createUiObject(scene(), "cell", panel);
                auto& rt = *cell->getComponent<ui::RectTransform>();
                rt.setSizeDelta({90, 140});
                // Cells start at -450 and are 100 apart; at 90 wide they leave gaps of 10.
                rt.setAnchoredPosition({-450.0f + 100 * i, 0});
                auto* img = cell->addComponent<ui::Image>();
                // Cells 0, 3, 6 and 9 of a panel are half filled, which mixes two image types in
                // one draw list.
                if (i % 3 == 0) {
                    img->setType(ui::ImageType::Filled);
                    img->setFillAmount(0.5f);
                }
                // Cells 0, 4 and 8 qualify, three to a full panel, so 50 labels are used up in the
                // 17th panel.
                if (labelled < labels && i % 4 == 0) {
                    cell->addComponent<ui::Button>();
                    GameObject* label = ui::createUiObject(scene(), "label", cell);
                    label->getComponent<ui::RectTransform>()->stretchToParent();
                    auto* t = label->addComponent<ui::Text>(
                        "<color=#FFCC00>猫咪</color>家具：沙发与猫爬架，售价50小鱼干");
                    t->setFontSize(24);
                    ++labelled;
                }
            }
        }
    }
};

void BM_LayoutAndDrawList(benchmark::State& state) {
    Screen s;
    s.fill(200, 50);
    std::vector<DrawCommand> out;
    for (auto _ : state) {
        // Clearing keeps the vector's capacity, so later iterations do not pay for growing it
        // again.
        out.clear();
        s.ui->updateLayout();
        s.ui->buildDrawList(out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["commands"] = static_cast<double>(out.size());
}
BENCHMARK(BM_LayoutAndDrawList)->Unit(benchmark::kMicrosecond);

void BM_RaycastAll(benchmark::State& state) {
    Screen s;
    s.fill(static_cast<int>(state.range(0)), 0);
    // Laid out once before timing, since the loop below casts rays without updating the layout.
    s.ui->updateLayout();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.ui->raycastAll({540, 960}));
}
BENCHMARK(BM_RaycastAll)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A whole frame with the pointer dragging across the busy screen.
void BM_EngineFrameWithInterface(benchmark::State& state) {
    Screen s;
    s.fill(200, 50);
    // The pointer goes down once and is never released, so every later move is part of a drag. The
    // frame after it handles the press outside the timed loop.
    s.engine.input().pushPointerDown({100, 960});
    s.engine.frame(1.0f / 60);
    float x = 100;
    for (auto _ : state) {
        // Moves 7 a frame from 100 up to 1003, the first value over 1000, then jumps back to 100.
        x = x > 1000 ? 100 : x + 7;
        s.engine.input().pushPointerMove({x, 960});
        s.engine.frame(1.0f / 60);
    }
}
BENCHMARK(BM_EngineFrameWithInterface)->Unit(benchmark::kMicrosecond);

void BM_RichTextParagraph(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 10; ++i)
        text += "小猫在<color=red>沙发</color>上睡着了，醒来以后想吃<b>小鱼干</b>。";
    ApproximateTextMetrics metrics;
    ui::TextStyle base;
    for (auto _ : state) {
        // Parsing is inside the loop, so the time covers reading the markup as well as breaking
        // the lines.
        auto lay = ui::layoutText(ui::parseRichText(text, base), base, {600, true, 1}, metrics);
        benchmark::DoNotOptimize(lay.lines.data());
    }
}
BENCHMARK(BM_RichTextParagraph)->Unit(benchmark::kMicrosecond);

} // namespace

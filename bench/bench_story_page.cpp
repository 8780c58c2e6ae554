// The longest story page (the introductory story: sixteen comic panels, their bars, figures and
// the phone's chat) while a finger drags it: one whole frame (the page's drag and gate, the
// interface's layout and ray cast, the draw list, the figures and tweens), with the page past its
// checkpoints so every frame moves it. Also a frame while the page is held at a checkpoint and
// pulled back (the gate restarts the pull-back on every drag frame).
#include "engine/app/EngineModules.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/scenes/SceneRegistry.h"
#include "game/story/intro/IntroSotryController.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kFrame = 1.0f / 60;

struct IntroPage {
    engine::Engine engine;
    game::IntroSotryController* story = nullptr;

    IntroPage() {
        engine.log().setStderr(false);
        engine::EngineModulesConfig config;
        config.paths = engine::buildTreeAssetPaths();
        engine::installEngineModules(engine, std::move(config));
        game::registerScenes(engine.scenes(), engine::LaunchOptions{});
        engine.scenes().loadNow("SampleScene");
        frames(3);
        story =
            engine.scenes().activeScene()->find("Canvas/Page")->getComponent<game::IntroSotryController>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(kFrame);
    }
    // Drags up and down by 40 px a frame around the middle of the screen, one frame per iteration.
    void dragFrames(benchmark::State& state) {
        engine.input().pushPointerDown({540, 900});
        frames(1);
        float y = 900, dy = 40;
        for (auto _ : state) {
            y += dy;
            if (y > 1300 || y < 500) dy = -dy;
            engine.input().pushPointerMove({540, y});
            engine.frame(kFrame);
        }
        engine.input().pushPointerUp({540, y});
        frames(1);
    }
};

void BM_LongestPageDragFrame(benchmark::State& state) {
    IntroPage page;
    game::IntroSotryController* story = page.story;
    story->buildingLightingsClosedComplete = story->viewRecruitmentComplete = story->stretchComplete = true;
    story->openRefrigeratorComplete = story->eatDumplingsComplete = story->messageComplete = true;
    story->sleepAndMessageComplete = story->transitionComplete_10 = story->transitionComplete_11 = true;
    story->transitionComplete_12 = story->transitionComplete_13 = true;
    story->setPageY(6000); // among the last panels, free to move both ways
    page.dragFrames(state);
}
BENCHMARK(BM_LongestPageDragFrame)->Unit(benchmark::kMillisecond);

void BM_LongestPageDragFrameAgainstAStop(benchmark::State& state) {
    IntroPage page;
    page.story->setPageY(-5800); // the office lights' stop, none switched off
    page.dragFrames(state);
}
BENCHMARK(BM_LongestPageDragFrameAgainstAStop)->Unit(benchmark::kMillisecond);

} // namespace

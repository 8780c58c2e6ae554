// The story picture book in the real house scene (docs/scripts/story-start.json, two pieces owned):
//   BM_LayOutDiaryFromNothing  小樱's fourteen pieces made from their templates, every piece worked
//                              out from what the player owns, and the frame that lays the page out
//                              and draws it (null renderer): the first opening
//   BM_LayOutDiaryAgain        the same page laid out again over the pieces already made, and its
//                              frame: every later opening
//   BM_StoryPhoto              a purchase's story check with its pop-up photo, and the frame
#include "engine/app/EngineModules.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/TemporaryFolder.h"
#include "engine/base/Log.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "game/core/SaveSlots.h"
#include "game/scenes/MainScene.h"
#include "game/story/StoryManager.h"
#include "game/story/StoryPicBook.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct House {
    engine::TemporaryFolder folder;
    std::unique_ptr<engine::Engine> engine;
    game::MainSceneParts parts;

    House() {
        if (!folder.create("bench-story", nullptr)) throw std::runtime_error("no temporary folder");
        // scripts/bench runs from the repository's root; CATHOUSE_SOURCE_DIR points elsewhere.
        const char* source = std::getenv("CATHOUSE_SOURCE_DIR");
        std::filesystem::path save =
            std::filesystem::path(source ? source : ".") / "docs/scripts/story-start.json";
        std::filesystem::create_directories(game::slotFolderIn(folder.path()));
        if (!std::filesystem::exists(save))
            throw std::runtime_error("docs/scripts/story-start.json is missing");
        std::filesystem::copy_file(save, game::slotFolderIn(folder.path()) / "2024-05-01_11-00-00");
        engine::EngineConfig ec;
        ec.clock = std::make_unique<engine::ManualClock>(engine::DateTime{2024, 5, 1, 12, 0, 0, 0, 0});
        engine = std::make_unique<engine::Engine>(std::move(ec));
        engine->log().setStderr(false);
        engine::Paths paths = engine::buildTreeAssetPaths();
        paths.persistentData = folder.path();
        engine::installEngineModules(*engine, {paths, engine::Graphics::kReferenceScreen, {}});
        engine::Graphics* graphics = engine::Graphics::of(*engine);
        engine->setDrawHook([this, graphics] { graphics->renderFrame(*engine); });
        engine->scenes().add("mainScene", [this](engine::Scene& s) {
            parts = game::buildMainSceneParts(s, engine::LaunchOptions{});
        });
        engine->scenes().loadNow("mainScene");
        frames(3);
        if (!parts.story.book || !parts.story.photo) throw std::runtime_error("no story book in the house");
        parts.story.book->open();
        frames(2);
    }
    ~House() {
        if (engine) engine->shutdown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->frame(kFrame);
    }
};

void BM_LayOutDiaryFromNothing(benchmark::State& state) {
    House h;
    game::StoryPicBook& book = *h.parts.story.book;
    for (auto _ : state) {
        state.PauseTiming();
        book.clickShit("大招"); // a cat without pieces: every piece goes
        h.frames(1);
        state.ResumeTiming();
        book.clickShit("小樱");
        h.frames(1);
    }
    state.counters["pieces"] = double(book.storyButtons.size());
}
BENCHMARK(BM_LayOutDiaryFromNothing)->Unit(benchmark::kMillisecond);

void BM_LayOutDiaryAgain(benchmark::State& state) {
    House h;
    game::StoryPicBook& book = *h.parts.story.book;
    book.clickShit("小樱");
    h.frames(1);
    for (auto _ : state) {
        book.clickShit("小樱");
        h.frames(1);
    }
    state.counters["pieces"] = double(book.storyButtons.size());
}
BENCHMARK(BM_LayOutDiaryAgain)->Unit(benchmark::kMillisecond);

void BM_StoryPhoto(benchmark::State& state) {
    House h;
    h.parts.story.book->StoryPicBookClose();
    game::StoryManager& photo = *h.parts.story.photo;
    for (auto _ : state) {
        photo.check("小樱_0022_11台灯");
        h.frames(1);
    }
}
BENCHMARK(BM_StoryPhoto)->Unit(benchmark::kMillisecond);

} // namespace

// The furniture sprite store over this build's own pictures (the art tool's Images/furniture and
// the packed "furnitures" bundle, about a thousand pictures):
//   - start-up to a ready store, from the resource folder and from the bundle (read in the
//     background, handed over on the main loop; frames run without pause until it arrives);
//   - looking up every picture by name once;
//   - drawing the whole catalogue once with SDL's software renderer, which decodes every picture:
//     the memory counters say what the store costs before and after.
// Memory counters: rss_MiB is the resident size after the step, peak_MiB the process's peak so
// far. Run one path at a time (--benchmark_filter) to see each path's own peak.
#include "engine/app/EngineModules.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/storage/StorageModule.h"
#include "game/house/catalogue/PictureManager.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

using game::PictureManager;
using game::PictureSource;

namespace {

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // KiB on Linux
}

// An engine with the game's modules over this build's folders, and a scene holding one store.
struct StoreScene {
    engine::Engine engine;
    PictureManager* store = nullptr;
    int framesWaited = 0;

    explicit StoreScene(PictureSource source) {
        engine.log().setStderr(false);
        engine::installEngineModules(engine, engine::EngineModulesConfig{engine::buildTreeAssetPaths(),
                                                                         engine::Graphics::kReferenceScreen,
                                                                         {}});
        engine.scenes().add("store", [this, source](engine::Scene& scene) {
            engine::GameObject* camera = scene.createGameObject("Main Camera");
            camera->setTag("MainCamera");
            camera->transform().setPosition({0, 0, -10});
            camera->addComponent<engine::Camera>()->setOrthographicSize(9.6f);
            store = scene.createGameObject("PictureManager")->addComponent<PictureManager>();
            store->setSource(source);
        });
        engine.scenes().loadNow("store");
        while (!store->picturesReady() && framesWaited < 100000) {
            engine.frame(1 / 60.f);
            ++framesWaited;
        }
    }
};

bool haveArt(benchmark::State& state, const StoreScene& s, PictureSource wanted) {
    if (!s.store->picturesReady() || s.store->furniturePics.empty() || s.store->source() != wanted) {
        state.SkipWithError(
            "this build tree has no furniture pictures or bundle; build cathouse_bundle first");
        return false;
    }
    return true;
}

void storeReady(benchmark::State& state, PictureSource source) {
    double before = residentMiB();
    size_t pictures = 0;
    int frames = 0;
    for (auto _ : state) {
        StoreScene s(source);
        if (!haveArt(state, s, source)) return;
        pictures = s.store->furniturePics.size();
        frames = s.framesWaited;
        benchmark::DoNotOptimize(s.store->furniturePics.data());
    }
    state.counters["pictures"] = double(pictures);
    state.counters["frames_waited"] = frames;
    state.counters["rss_before_MiB"] = before;
    state.counters["peak_MiB"] = peakMiB();
}

// The same engine and scene without the store: what the two figures above include besides it.
void BM_EngineWithoutStore(benchmark::State& state) {
    for (auto _ : state) {
        engine::Engine e;
        e.log().setStderr(false);
        engine::installEngineModules(e, engine::EngineModulesConfig{engine::buildTreeAssetPaths(),
                                                                    engine::Graphics::kReferenceScreen,
                                                                    {}});
        e.scenes().add("empty", [](engine::Scene& scene) { scene.createGameObject("Main Camera"); });
        e.scenes().loadNow("empty");
        benchmark::DoNotOptimize(&e);
    }
}

void BM_StoreReadyFromFolder(benchmark::State& state) {
    storeReady(state, PictureSource::Folder);
}
void BM_StoreReadyFromBundle(benchmark::State& state) {
    storeReady(state, PictureSource::Bundle);
}

void BM_GetSpriteForEveryPicture(benchmark::State& state) {
    StoreScene s(PictureSource::Folder);
    if (!haveArt(state, s, PictureSource::Folder)) return;
    std::vector<std::string> names;
    for (auto& sprite : s.store->furniturePics)
        names.push_back(sprite->name);
    for (auto _ : state)
        for (auto& n : names)
            benchmark::DoNotOptimize(s.store->GetSprite(n));
    state.counters["lookups"] = double(names.size());
}

// Everything the store lists, one renderer each, drawn in one offscreen frame at 1080 x 1920:
// every picture is decoded once and kept by the renderer, as after a player has seen them all.
void drawWholeCatalogue(benchmark::State& state, PictureSource source) {
    for (auto _ : state) {
        state.PauseTiming();
        StoreScene s(source);
        if (!haveArt(state, s, source)) return;
        double ready = residentMiB();
        engine::StorageModule& storage = *engine::StorageModule::of(s.engine);
        engine::SdlRenderOptions options;
        options.log = &s.engine.log();
        options.images.resources = &storage.resources();
        options.images.bundles = &storage.bundles();
        auto backend = engine::SdlRenderBackend::createOffscreen(engine::Graphics::kReferenceScreen, options);
        engine::SdlRenderBackend* sdl = backend.get();
        engine::Graphics& graphics = *engine::Graphics::of(s.engine);
        graphics.setBackend(std::move(backend));
        engine::Scene& scene = *s.engine.scenes().activeScene();
        int i = 0;
        for (auto& sprite : s.store->furniturePics) {
            engine::GameObject* o = scene.createGameObject("piece");
            o->transform().setPosition({float(i % 9) - 4.0f, float(i / 9 % 18) - 9.0f, 0});
            o->addComponent<engine::SpriteRenderer>()->setSprite(sprite);
            ++i;
        }
        double listed = residentMiB();
        state.ResumeTiming();

        graphics.renderFrame(s.engine);

        state.PauseTiming();
        state.counters["pictures"] = double(s.store->furniturePics.size());
        state.counters["decoded"] = sdl->stats().texturesLoaded;
        state.counters["rss_ready_MiB"] = ready;
        state.counters["rss_with_renderers_MiB"] = listed;
        state.counters["rss_drawn_MiB"] = residentMiB();
        state.counters["peak_MiB"] = peakMiB();
        state.ResumeTiming();
    }
}

void BM_DrawWholeCatalogueFromFolder(benchmark::State& state) {
    drawWholeCatalogue(state, PictureSource::Folder);
}
void BM_DrawWholeCatalogueFromBundle(benchmark::State& state) {
    drawWholeCatalogue(state, PictureSource::Bundle);
}

} // namespace

BENCHMARK(BM_EngineWithoutStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreReadyFromFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreReadyFromBundle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetSpriteForEveryPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawWholeCatalogueFromFolder)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DrawWholeCatalogueFromBundle)->Unit(benchmark::kMillisecond)->Iterations(1);

// The house's lights and camera: a dusk or dawn switch over many lamps (the register walked, each
// lamp switched, the storey lights), finding the lamp under a tap among placed pieces, and one
// whole frame of the fixture house while a finger pans it.
#include "engine/app/EngineModules.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light2D.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/storeys/LightManager.h"
#include "game/house/view/CameraDrag.h"
#include "game/house/view/CameraZoomController.h"
#include "game/scenes/house/HouseBuilder.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kLamp = "0_0014_铅笔灯22";

// Returns at once when the catalogue is already loaded, so later benchmarks and repeated runs
// parse nothing. The path starts at CATHOUSE_SOURCE_DIR, or at the working directory when that is
// unset. load hands back a value only on failure, hence the negation.
bool loadCatalogue() {
    if (game::FurnitureLibrary::isLoaded()) return true;
    std::string root = std::getenv("CATHOUSE_SOURCE_DIR") ? std::getenv("CATHOUSE_SOURCE_DIR") : ".";
    std::ifstream in(root + "/data/furniture_catalogue.json", std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return !game::FurnitureLibrary::load(std::string_view(text), "furniture_catalogue.json").has_value();
}

// The scene builder and the draw hook capture this, so a House has to stay at the address where it
// was constructed. The engine is declared first and is therefore destroyed last, after the handles
// and raw lamp pointers into its scene.
struct House {
    engine::Engine engine;
    game::house::House house;
    engine::Graphics* graphics = nullptr;
    std::vector<game::furnitureSize*> lamps;

    // Ten storeys; `placedLamps` lamp pieces (2 x 2, sixteen to a storey) and `extraLights`
    // further registered lamp lights without pieces (a house far fuller than play makes).
    House(int placedLamps, int extraLights) {
        engine.log().setStderr(false);
        engine::installEngineModules(engine,
                                     {engine::buildTreeAssetPaths(), engine::Graphics::kReferenceScreen, {}});
        graphics = engine::Graphics::of(engine);
        engine.setDrawHook([this] { graphics->renderFrame(engine); });
        // The builder runs when the scene loads, so house is filled in by loadNow below and can't
        // be used before it.
        engine.scenes().add("house", [this](engine::Scene& s) {
            game::house::HouseOptions o;
            o.persistence = false;
            o.storeys = 10;
            house = game::house::buildHouse(s, o);
            auto* cam = house.camera->gameObject().addComponent<game::CameraDrag>();
            cam->minY = -10;
            cam->maxY = 80;
            house.camera->gameObject().addComponent<game::CameraZoomController>();
        });
        engine.scenes().loadNow("house");
        engine.frame(kFrame);
        for (int i = 0; i < placedLamps; ++i) {
            // Sixteen lamps fill a 4 x 4 pattern on each storey, two cells apart to suit their 2 x
            // 2 size: i = 37 gives storey 2, cell 5, floor cell (2, 2). From i = 160 the storey
            // wraps to 0 and the same spots come round again.
            int storey = (i / 16) % 10, cell = i % 16;
            // A lamp that gets no piece is skipped, so lamps can hold fewer than placedLamps.
            if (auto* p = game::house::placePiece(
                    house, kLamp,
                    game::house::floorCellCentre(house, storey, (cell / 4) * 2, (cell % 4) * 2)))
                lamps.push_back(p);
        }
        engine::Scene& s = *engine.scenes().activeScene();
        for (int i = 0; i < extraLights; ++i) {
            engine::GameObject* o = s.createGameObject("lamp light " + std::to_string(i));
            o->addComponent<engine::Light2D>(engine::LightType::Point);
            // These lights count in the register but never enter lamps.
            house.lights->registerLight(*o);
        }
        for (int i = 0; i < 3; ++i)
            engine.frame(kFrame);
    }
};

void BM_DuskAndDawn(benchmark::State& state) {
    if (!loadCatalogue()) {
        state.SkipWithError("no furniture catalogue (run from the repository root)");
        return;
    }
    House h(int(state.range(0)), int(state.range(1)));
    bool day = false;
    for (auto _ : state) {
        // One iteration is a single switch, not a dusk and dawn pair; flipping day keeps two
        // successive calls from asking for the same look.
        h.house.lights->applyLook(day);
        day = !day;
    }
    state.counters["lamps"] = double(h.house.lights->registeredCount());
}
BENCHMARK(BM_DuskAndDawn)->Args({16, 0})->Args({160, 0})->Args({160, 300})->Unit(benchmark::kMicrosecond);

void BM_LampUnderATap(benchmark::State& state) {
    if (!loadCatalogue()) {
        state.SkipWithError("no furniture catalogue (run from the repository root)");
        return;
    }
    House h(int(state.range(0)), 0);
    // An empty list would also make the modulo in the loop divide by zero.
    if (h.lamps.empty()) {
        state.SkipWithError("no lamp could be placed");
        return;
    }
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(h.house.lights->lampAt(h.lamps[i]->transform().position().xy()));
        // 7 shares no factor with 16 or 160, so a full list is visited completely before any lamp
        // repeats: 0, 7, 14, 5 and so on for 16. A list length divisible by 7 would reach only a
        // seventh of its lamps.
        i = (i + 7) % h.lamps.size();
    }
    state.counters["lamps"] = double(h.lamps.size());
}
BENCHMARK(BM_LampUnderATap)->Arg(16)->Arg(160)->Unit(benchmark::kMicrosecond);

// A whole frame of the house while a finger pans it (pan, zoom, lights, every module, drawing).
void BM_HouseFrameWhilePanning(benchmark::State& state) {
    if (!loadCatalogue()) {
        state.SkipWithError("no furniture catalogue (run from the repository root)");
        return;
    }
    House h(int(state.range(0)), 0);
    engine::Input& in = h.engine.input();
    in.pushPointerDown({540, 960});
    // The press gets a frame of its own before the first move; the finger is never lifted, so the
    // timed loop is one long drag.
    h.engine.frame(kFrame);
    float y = 960;
    float step = -4;
    for (auto _ : state) {
        y += step;
        // The turn comes one step past the limit, so y runs between 396 and 1504, and the next
        // move is back in range and can't flip step again.
        if (y < 400 || y > 1500) step = -step;
        in.pushPointerMove({540, y});
        h.engine.frame(kFrame);
    }
    state.counters["lamps"] = double(h.lamps.size());
}
BENCHMARK(BM_HouseFrameWhilePanning)->Arg(0)->Arg(160)->Unit(benchmark::kMillisecond);

} // namespace

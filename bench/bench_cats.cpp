// The cats: the weighted draw of a new cat's name, a cat placing itself (four probes under the
// physics queries, then the floor's re-sort), and one whole frame of the fixture house with its
// cats, empty and with furniture, through every engine module and the render list.
#include "engine/app/EngineModules.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "game/cats/CatController.h"
#include "game/cats/CatManager.h"
#include "game/cats/CatNames.h"
#include "game/cats/CatSetup.h"
#include "game/core/GameData.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/scenes/house/HouseBuilder.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

bool loadCatalogue() {
    if (game::FurnitureLibrary::isLoaded()) return true;
    std::string root = std::getenv("CATHOUSE_SOURCE_DIR") ? std::getenv("CATHOUSE_SOURCE_DIR") : ".";
    std::ifstream in(root + "/data/furniture_catalogue.json", std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return !game::FurnitureLibrary::load(std::string_view(text), "furniture_catalogue.json").has_value();
}

struct House {
    engine::Engine engine;
    game::house::House house;
    engine::Ref<game::CatManager> cats;
    engine::Graphics* graphics = nullptr;
    int placed = 0;

    House(int catCount, int tables) {
        engine.log().setStderr(false);
        engine::installEngineModules(engine,
                                     {engine::buildTreeAssetPaths(), engine::Graphics::kReferenceScreen, {}});
        graphics = engine::Graphics::of(engine);
        engine.setDrawHook([this] { graphics->renderFrame(engine); });
        engine.scenes().add("house", [this](engine::Scene& s) {
            game::house::HouseOptions o;
            o.persistence = false;
            o.storeys = 10;
            house = game::house::buildHouse(s, o);
            cats = game::addCatManager(s, {.floors = house.floors, .furniture = house.fm});
        });
        engine.scenes().loadNow("house");
        engine.frame(kFrame);
        // Tables spread over the storeys, three rows of two on each floor.
        // Tables on the storeys, four to a floor (3 x 3 each, side by side).
        const int spots[][2] = {{2, 2}, {2, 5}, {5, 2}, {5, 5}};
        for (int i = 0; i < tables; ++i)
            if (game::house::placePiece(
                    house, "树桩茶几33",
                    game::house::floorCellCentre(house, (i / 4) % 10, spots[i % 4][0], spots[i % 4][1])))
                ++placed;
        game::GameData d;
        std::vector<std::string> names{"大招"};
        auto list = game::catnames::initialNames();
        for (int i = 1; i < catCount; ++i)
            names.push_back(list[size_t(i - 1)]);
        d.catNames = names;
        cats->LoadData(d);
        for (int i = 0; i < 5; ++i)
            engine.frame(kFrame);
    }
};

void BM_DrawCatName(benchmark::State& state) {
    engine::Random random(7);
    const auto names = game::catnames::initialNames();
    const auto rates = game::catnames::initialRates();
    for (auto _ : state) {
        auto n = names;
        auto r = rates;
        benchmark::DoNotOptimize(game::catnames::drawName(n, r, random));
    }
}
BENCHMARK(BM_DrawCatName);

// A cat stands somewhere else and looks for furniture: 4 point queries, then the floor's sort.
void BM_CatPlacesItself(benchmark::State& state) {
    if (!loadCatalogue()) {
        state.SkipWithError("no furniture catalogue (run from the repository root)");
        return;
    }
    House h(int(state.range(0)), int(state.range(1)));
    game::CatController* cat = h.cats->cat(0);
    int a = 0;
    for (auto _ : state) {
        cat->placeAt(a);
        a = (a + 17) % 64;
    }
    state.counters["floorList"] = double(h.house.fm->furnitureSizesOnFloor.size());
    state.counters["tables"] = h.placed;
}
BENCHMARK(BM_CatPlacesItself)->Args({9, 0})->Args({9, 12})->Args({29, 40})->Unit(benchmark::kMicrosecond);

// One frame of the house at rest: cats posing, menus checked, seats followed, the render list.
void BM_HouseFrameWithCats(benchmark::State& state) {
    if (!loadCatalogue()) {
        state.SkipWithError("no furniture catalogue (run from the repository root)");
        return;
    }
    House h(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        h.engine.frame(kFrame);
    state.counters["cats"] = double(h.cats->cats.size());
    state.counters["floorList"] = double(h.house.fm->furnitureSizesOnFloor.size());
    state.counters["tables"] = h.placed;
}
BENCHMARK(BM_HouseFrameWithCats)
    ->Args({1, 0})
    ->Args({9, 0})
    ->Args({9, 12})
    ->Args({29, 40})
    ->Unit(benchmark::kMillisecond);

} // namespace

// The furniture shop: drawing a new stock of fourteen names from the 910-entry catalogue (the
// pools are made once, as the shop keeps them), and opening the shop view in the real house scene
// with its fourteen pieces built on their slots and the frame drawn (null renderer).
#include "HouseBench.h"
#include "engine/app/EngineModules.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/TemporaryFolder.h"
#include "engine/base/Log.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/economy/ShopManager.h"
#include "game/economy/ShopStock.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/scenes/MainScene.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>

namespace {

using house_bench::kFrame;

// The house scene loaded and started.
struct Game : house_bench::HouseGame {
    Game()
        : HouseGame("bench-shop") {
        loadHouse();
        frames(3);
    }
};

void BM_ShopDrawStock(benchmark::State& state) {
    Game game; // installs the catalogue
    const game::FurnitureCatalogue& catalogue = game::FurnitureLibrary::catalogue();
    game::shop_stock::Pools pools = game::shop_stock::poolsOf(catalogue);
    engine::Random random(7);
    for (auto _ : state) {
        game::shop_stock::Stock stock = game::shop_stock::draw(pools, catalogue, random);
        benchmark::DoNotOptimize(stock);
    }
    state.counters["catalogue"] = double(catalogue.size());
    state.counters["floorPool"] = double(pools.floor.size());
    state.counters["wallPool"] = double(pools.wall.size());
}
BENCHMARK(BM_ShopDrawStock)->Unit(benchmark::kMicrosecond);

// Opening the shop on its saved stock and drawing that frame; it is closed again outside the timing.
void BM_ShopOpen(benchmark::State& state) {
    Game game;
    game::ShopManager& shop = *game.parts.economy.shop;
    shop.openShop(); // the first opening draws and saves the stock
    shop.closeShop();
    game.engine->frame(kFrame);
    for (auto _ : state) {
        shop.openShop();
        game.engine->frame(kFrame);
        state.PauseTiming();
        shop.closeShop();
        game.engine->frame(kFrame);
        state.ResumeTiming();
    }
    int pieces = 0;
    for (auto* slots : {&shop.floorSlots, &shop.wallSlots})
        for (auto& slot : *slots)
            if (slot.layers[0] && slot.layers[0]->sprite()) ++pieces;
    if (shop.wallpaperSlot.layers[0]->sprite()) ++pieces;
    if (shop.floorboardSlot.layers[0]->sprite()) ++pieces;
    state.counters["pieces"] = pieces;
    state.counters["errors"] = game.errors();
}
BENCHMARK(BM_ShopOpen)->Unit(benchmark::kMillisecond);

} // namespace

// The art generator's costs: drawing typical furniture pictures, encoding PNGs, and the interface set.
#include "tools/artgen/Art.h"
#include "tools/artgen/FileWriters.h"
#include "tools/artgen/FurnitureArt.h"

#include <benchmark/benchmark.h>
#include <sstream>

using namespace artgen;

namespace {

// Sets just these five fields; the rest of the request keeps its defaults, so the benchmarks below
// differ only in key, types and size.
FurnitureRequest piece(const char* key, const char* type0, const char* type1, int w, int h) {
    FurnitureRequest r;
    r.key = key;
    r.type0 = type0;
    r.type1 = type1;
    r.width = w;
    r.height = h;
    return r;
}

void BM_DrawBed7x4(benchmark::State& state) {
    // Built ahead of the loop, so the timing covers the drawing and the release of its result.
    // DoNotOptimize keeps the compiler from dropping a picture that is otherwise unread.
    auto r = piece("t_0007_床47", "furnitureOnFloor", "床", 7, 4);
    for (auto _ : state)
        benchmark::DoNotOptimize(drawFurniture(r));
}
BENCHMARK(BM_DrawBed7x4)->Unit(benchmark::kMillisecond);

void BM_DrawPlant1x1(benchmark::State& state) {
    auto r = piece("mygf_0040_11植物", "furnitureOnFloor", "植物", 1, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(drawFurniture(r));
}
BENCHMARK(BM_DrawPlant1x1)->Unit(benchmark::kMillisecond);

void BM_DrawWindow7x6(benchmark::State& state) {
    auto r = piece("冰雪蓝窗77", "furnitureOnWall", "窗户", 7, 6);
    for (auto _ : state)
        benchmark::DoNotOptimize(drawFurniture(r));
}
BENCHMARK(BM_DrawWindow7x6)->Unit(benchmark::kMillisecond);

void BM_DrawWallpaper(benchmark::State& state) {
    auto r = piece("彩点壁纸", "wallpaper", "壁纸", 2, 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(drawFurniture(r));
}
BENCHMARK(BM_DrawWallpaper)->Unit(benchmark::kMillisecond);

void BM_EncodePng(benchmark::State& state) {
    // Drawn once, outside the timed loop, so the cost of drawing stays out of the encoding figure.
    auto pic = drawFurniture(piece("0_0023_木床55", "furnitureOnFloor", "床", 5, 5));
    // Outlives the loop because the counter reads it afterwards; it holds the size from the last
    // pass.
    size_t bytes = 0;
    for (auto _ : state)
        bytes = encodePng(pic.canvas).size();
    // A kB is 1024 bytes here: 51200 bytes are reported as 50.
    state.counters["kB"] = double(bytes) / 1024.0;
    state.counters["pixels"] = double(pic.canvas.width() * pic.canvas.height());
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);

} // namespace

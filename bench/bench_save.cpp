// Save and load of a large game: 300 placed pieces, 28 cats, the full start-up shop, a full
// inventory, with 50 slots already in the slot folder (the most that are kept).
//   scripts/bench --benchmark_filter=Save
#include "engine/base/Log.h"
#include "engine/core/DeviceClock.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/FileDataHandler.h"
#include "game/core/SaveSlots.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

using namespace game;

namespace {

// A file that can't be opened comes back as an empty string, without an error.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Builds the same record on each call, as the random generator has a fixed seed, so the text and
// slot benchmarks work on equal data.
GameData largeRecord() {
    GameData d;
    // scripts/bench runs from the repository's root; CATHOUSE_SOURCE_DIR points elsewhere.
    const char* source = std::getenv("CATHOUSE_SOURCE_DIR");
    std::filesystem::path data = std::filesystem::path(source ? source : ".") / "data/InitializeData";
    savejson::fromText(readAll(data / "Shop.json"), *d.shop);
    std::vector<CatInfo> cats;
    savejson::fromText(readAll(data / "Cats.json"), cats);
    d.catInfos = cats;
    d.gameProgress = GlobalVars::GameProgress::MainScene;
    d.version = "1.4.0";
    // The index wraps round the cat list, so 28 names come out even if the file has fewer cats;
    // the list must not be empty.
    for (int i = 0; i < 28; ++i)
        d.catNames->push_back(cats[static_cast<size_t>(i) % cats.size()].nameCN);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-6.0f, 6.0f);
    // Piece i = 35 gets 36, false, 1 and 35 as its last four values. The last one is i for 5, 10
    // and so on up to 295, and 0 for the rest, piece 0 included.
    for (int i = 0; i < 300; ++i)
        d.furnitureInfos->push_back(FurnitureInfo("19法式ty_0034_35桌子粉色", {pos(rng), pos(rng), -4}, false,
                                                  i + 1, i % 2 == 0, i / 30, i % 5 == 0 && i > 0 ? i : 0));
    // The list has to be in place before the loop reaches through it with push_back.
    d.wallpaperNames.emplace();
    // Indexes 0, 3, 6 up to 48 get the name, which makes 17 named entries and 33 empty ones.
    for (int i = 0; i < 50; ++i)
        d.wallpaperNames->push_back(i % 3 ? "" : "87_0009_19法式ty_0147_壁纸粉色窗帘");
    // The two lists run in parallel: entry i of one belongs to entry i of the other. The number
    // suffix keeps the names distinct, and the counts cycle from 1 to 9.
    for (int i = 0; i < 200; ++i) {
        d.itemsData->push_back("yyly_0058_鸭之立灯紫色" + std::to_string(i));
        d.itemsNum->push_back(i % 9 + 1);
    }
    d.shopFurnitureNames = std::vector<std::string>(14, "21海滩_0000s_0035_行李箱33");
    d.achievements.emplace(20);
    for (int i = 0; i < 60; ++i)
        d.shitPicBooks->push_back(i);
    d.money->fishCoin = 123456;
    d.money->MiDegree = 987654321;
    d.bgmVolume = 0.8f;
    d.soundVolume = 0.6f;
    return d;
}

// Noon at 480 minutes ahead of UTC, the same offset that BM_SaveReadText passes when parsing.
engine::DateTime startTime() {
    engine::DateTime t;
    t.year = 2024, t.month = 5, t.day = 1, t.hour = 12;
    t.utcOffsetMinutes = 480;
    return t;
}

// A private data folder with 50 slots of the large record.
struct Folder {
    std::filesystem::path root;
    // Declared before the settings store, which is given its address: members are destroyed in
    // reverse order, so the log outlives the store.
    engine::Log log;
    std::unique_ptr<engine::SettingsStore> settings;
    engine::ManualClock clock{startTime()};
    GameData record = largeRecord();

    explicit Folder(bool scrambled) {
        root = std::filesystem::temp_directory_path() /
               ("cathouse-bench-save-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(root / kSaveSlotFolder);
        log.setStderr(false);
        settings = std::make_unique<engine::SettingsStore>(root / "settings.json", &log);
        auto h = handler(scrambled, "");
        // Moving the clock before each save gives the 50 saves different times.
        for (int i = 0; i < 50; ++i) {
            clock.advance(1);
            h.Save(record);
        }
    }
    ~Folder() {
        // With an error code remove_all reports failure instead of throwing, which would end the
        // program from a destructor.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // The handler is given pointers to this folder's log, settings and clock, so use it only while
    // the Folder lives.
    FileDataHandler handler(bool scrambled, const std::string& name) {
        return FileDataHandler((root / kSaveSlotFolder).string(), name, scrambled,
                               {&log, settings.get(), &clock, root});
    }
};

void BM_SaveWriteText(benchmark::State& state) {
    GameData d = largeRecord();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = FileDataHandler::toJsonText(d);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
    // Throughput takes the last text's size for every iteration, which holds because the record
    // never changes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SaveWriteText)->Unit(benchmark::kMicrosecond);

void BM_SaveReadText(benchmark::State& state) {
    std::string text = FileDataHandler::toJsonText(largeRecord());
    for (auto _ : state)
        benchmark::DoNotOptimize(FileDataHandler::fromJsonText(text, 480));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SaveReadText)->Unit(benchmark::kMicrosecond);

// A whole save: JSON text, slot file flushed and renamed, settings flushed, pruned back to 50.
void BM_SaveSlotFile(benchmark::State& state) {
    bool scrambled = state.range(0) != 0;
    // The 50 set-up saves happen here, before the loop, and so aren't timed.
    Folder folder(scrambled);
    auto h = folder.handler(scrambled, "");
    for (auto _ : state) {
        folder.clock.advance(1);
        // SkipWithError doesn't leave the loop body; it stops further iterations.
        if (!h.Save(folder.record)) state.SkipWithError("save failed");
    }
    state.counters["slots"] = static_cast<double>(listSlotFiles(folder.root / kSaveSlotFolder).size());
}
BENCHMARK(BM_SaveSlotFile)->Arg(0)->Arg(1)->ArgName("scrambled")->Unit(benchmark::kMillisecond);

// The start of the house scene: list the 50 slots, read the newest.
void BM_LoadNewestSlot(benchmark::State& state) {
    bool scrambled = state.range(0) != 0;
    Folder folder(scrambled);
    for (auto _ : state) {
        // Listing the folder and making the handler are both timed along with the load. back()
        // needs a non-empty list, which the Folder's saves provide.
        auto slots = listSlotFiles(folder.root / kSaveSlotFolder);
        auto h = folder.handler(scrambled, slots.back().string());
        auto data = h.Load();
        if (!data) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_LoadNewestSlot)->Arg(0)->Arg(1)->ArgName("scrambled")->Unit(benchmark::kMillisecond);

} // namespace

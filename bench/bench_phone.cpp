// The phone's save-slot page with a full folder of 50 slots (each a copy of a real 18 kB save):
//   BM_ListFiftySlots      listing the folder newest first (the page's file-system work alone)
//   BM_ReadSlotLine        one slot's line under its time ("小鱼干 120 · 家具 0 件"): the file read
//                          and parsed; the page reads three of them a frame until all are shown
//   BM_OpenSlotPage        in the real house scene with the phone open: the page opened (the old
//                          buttons destroyed, the folder listed, 50 buttons made) and the frame
//                          that lays it out and draws it (null renderer), the slots' lines known
//                          from an earlier opening
#include "engine/app/EngineModules.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/TemporaryFolder.h"
#include "engine/base/Log.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/storage/DataFiles.h"
#include "game/core/FileDataHandler.h"
#include "game/core/SaveSlots.h"
#include "game/manager/GameManager.h"
#include "game/phone/PhoneSettings.h"
#include "game/phone/SlotList.h"
#include "game/scenes/MainScene.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::string prepared() {
    // scripts/bench runs from the repository's root; CATHOUSE_SOURCE_DIR points elsewhere.
    const char* source = std::getenv("CATHOUSE_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(source ? source : ".") / "docs/scripts/phone-start.json",
                     std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (text.empty()) throw std::runtime_error("docs/scripts/phone-start.json is missing");
    return text;
}

// 50 slots an hour apart, the newest at 2024-05-01 11:00 (before the bench's clock).
void fillSlots(const std::filesystem::path& dataFolder) {
    std::filesystem::path slots = game::slotFolderIn(dataFolder);
    std::filesystem::create_directories(slots);
    const std::string save = prepared();
    for (int k = 0; k < int(game::kMaxSaveSlots); ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "2024-04-%02d_%02d-00-00", 29 + (k + 11) / 24, (k + 11) % 24);
        std::ofstream(slots / name, std::ios::binary) << save;
    }
}

void BM_ListFiftySlots(benchmark::State& state) {
    engine::TemporaryFolder folder;
    if (!folder.create("bench-phone-list", nullptr)) throw std::runtime_error("no temporary folder");
    fillSlots(folder.path());
    engine::Log log;
    log.setStderr(false);
    size_t listed = 0;
    for (auto _ : state) {
        auto names = game::phone::listSlotsNewestFirst(game::slotFolderIn(folder.path()), "", &log);
        listed = names.size();
        benchmark::DoNotOptimize(names);
    }
    state.counters["slots"] = double(listed);
}
BENCHMARK(BM_ListFiftySlots)->Unit(benchmark::kMicrosecond);

void BM_ReadSlotLine(benchmark::State& state) {
    engine::TemporaryFolder folder;
    if (!folder.create("bench-phone-line", nullptr)) throw std::runtime_error("no temporary folder");
    std::filesystem::path file = folder.path() / "2024-05-01_11-00-00";
    std::ofstream(file, std::ios::binary) << prepared();
    std::string line;
    for (auto _ : state) {
        auto bytes = engine::files::readFile(file);
        auto record =
            game::FileDataHandler::fromFileBytes(std::move(*bytes), false, game::kBuiltInCodeWord, 0);
        line = game::phone::slotSummary(record.get());
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(BM_ReadSlotLine)->Unit(benchmark::kMicrosecond);

struct House {
    engine::TemporaryFolder folder;
    std::unique_ptr<engine::Engine> engine;
    game::MainSceneParts parts;

    House() {
        if (!folder.create("bench-phone", nullptr)) throw std::runtime_error("no temporary folder");
        fillSlots(folder.path());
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
        if (!parts.house.gm || !parts.phone.settings) throw std::runtime_error("no phone in the house");
        parts.house.gm->phoneOpen();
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

void BM_OpenSlotPage(benchmark::State& state) {
    House h;
    game::PhoneSettings& phone = *h.parts.phone.settings;
    phone.showLoadSlots();
    h.frames(30); // every slot's line read once
    for (auto _ : state) {
        phone.showLoadSlots();
        h.frames(1);
    }
    state.counters["buttons"] = double(phone.saveSlots.size());
}
BENCHMARK(BM_OpenSlotPage)->Unit(benchmark::kMillisecond);

} // namespace

// Peak memory of the game drawing with SDL's software renderer at 1080 x 1920, each case in a
// process of its own (a fork made before anything is loaded), so one case's pictures never
// count in another's peak:
//   panel    a game whose save owns one of every catalogue piece, started and drawn, then
//            decoration mode opened and its panel drawn for two seconds
//   catalogue  every picture of the furniture store drawn in one frame, as after a player has
//            seen them all
// The figures are the child's peak resident size (getrusage) and the time the case's key step
// took (see its line in the table). Printed as one table when the cases have run.
#include "engine/app/EngineModules.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/TemporaryFolder.h"
#include "engine/base/Log.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/storage/StorageModule.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/core/GlobalVars.h"
#include "game/house/catalogue/FurnitureItem.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/catalogue/PictureManager.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/manager/GameManager.h"
#include "game/scenes/MainScene.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // KiB on Linux
}

// What a child reports back through its pipe.
struct Figures {
    double peakMiB = 0;
    double ms = 0;   // the case's own time (see above)
    int decoded = 0; // pictures decoded
    int ok = 0;
};

std::unique_ptr<engine::Engine> makeEngine(const std::filesystem::path& dataFolder) {
    engine::EngineConfig ec;
    ec.seed = 1;
    ec.clock = std::make_unique<engine::ManualClock>(engine::DateTime{2024, 5, 1, 12, 0, 0, 0, 0});
    auto e = std::make_unique<engine::Engine>(std::move(ec));
    e->log().setStderr(false);
    engine::Paths paths = engine::buildTreeAssetPaths();
    if (!dataFolder.empty()) paths.persistentData = dataFolder;
    engine::installEngineModules(*e, {paths, engine::Graphics::kReferenceScreen, {}});
    return e;
}

// SDL's software renderer over the engine's resources and bundles, with the default options.
engine::SdlRenderBackend* drawWithSdl(engine::Engine& e) {
    engine::SdlRenderOptions options;
    options.log = &e.log();
    if (engine::StorageModule* storage = engine::StorageModule::of(e)) {
        options.images.resources = &storage->resources();
        options.images.bundles = &storage->bundles();
    }
    auto backend = engine::SdlRenderBackend::createOffscreen(engine::Graphics::kReferenceScreen, options);
    engine::SdlRenderBackend* raw = backend.get();
    engine::Graphics* graphics = engine::Graphics::of(e);
    if (!backend || !graphics) return nullptr;
    graphics->setBackend(std::move(backend));
    e.setDrawHook([graphics, &e] { graphics->renderFrame(e); });
    return raw;
}

// Loads the house scene of `folder` and runs frames until its furniture is rebuilt, then one more.
game::MainSceneParts loadHouse(engine::Engine& e) {
    game::MainSceneParts parts;
    e.scenes().add("mainScene",
                   [&](engine::Scene& s) { parts = game::buildMainSceneParts(s, engine::LaunchOptions{}); });
    e.scenes().loadNow("mainScene");
    for (int i = 0; i < 600 && !(parts.house.fm && parts.house.fm->restored()); ++i)
        e.frame(kFrame);
    e.frame(kFrame);
    return parts;
}

Figures panelCase() {
    Figures f;
    engine::TemporaryFolder folder;
    std::string error;
    if (!folder.create("cathouse-bench-memory", &error)) return f;
    {
        // A player who owns one of every piece, saved (nothing drawn yet).
        auto e = makeEngine(folder.path());
        game::MainSceneParts parts = loadHouse(*e);
        game::GameManager* gm = parts.house.gm.get();
        game::DataPersistenceManager* persistence = parts.house.persistence.get();
        if (!gm || !persistence || !persistence->GetGameData()) return f;
        for (const game::FurnitureItem& item : game::FurnitureLibrary::furnitureLibrary())
            gm->recieveItemBackground(item.picName, 1);
        persistence->GetGameData()->gameProgress = game::GlobalVars::GameProgress::MainScene;
        if (!persistence->SaveGame()) return f;
        e->shutdown();
    }
    // The next start of that game, drawn: its first frame, then decoration mode opened.
    auto t0 = Clock::now();
    auto e = makeEngine(folder.path());
    engine::SdlRenderBackend* sdl = drawWithSdl(*e);
    if (!sdl) return f;
    game::MainSceneParts parts = loadHouse(*e);
    f.ms = msSince(t0);
    game::GameManager* gm = parts.house.gm.get();
    if (!gm) return f;
    gm->houseDIYAppear();
    for (int i = 0; i < 120; ++i)
        e->frame(kFrame);
    f.decoded = sdl->stats().texturesLoaded;
    f.peakMiB = peakMiB();
    f.ok = gm->ishouseDIYAppear && gm->inventory.itemsData.size() >= 900 ? 1 : 0;
    e->shutdown();
    return f;
}

Figures catalogueCase() {
    Figures f;
    auto e = makeEngine({});
    engine::SdlRenderBackend* sdl = drawWithSdl(*e);
    if (!sdl) return f;
    game::PictureManager* store = nullptr;
    e->scenes().add("store", [&](engine::Scene& scene) {
        engine::GameObject* camera = scene.createGameObject("Main Camera");
        camera->setTag("MainCamera");
        camera->transform().setPosition({0, 0, -10});
        camera->addComponent<engine::Camera>()->setOrthographicSize(9.6f);
        store = scene.createGameObject("PictureManager")->addComponent<game::PictureManager>();
        store->setSource(game::PictureSource::Folder);
    });
    e->scenes().loadNow("store");
    for (int i = 0; i < 1000 && !store->picturesReady(); ++i)
        e->frame(kFrame);
    engine::Scene& scene = *e->scenes().activeScene();
    int i = 0;
    for (auto& sprite : store->furniturePics) {
        engine::GameObject* o = scene.createGameObject("piece");
        o->transform().setPosition({float(i % 9) - 4.0f, float(i / 9 % 18) - 9.0f, 0});
        o->addComponent<engine::SpriteRenderer>()->setSprite(sprite);
        ++i;
    }
    auto t0 = Clock::now();
    e->frame(kFrame);
    f.ms = msSince(t0);
    f.decoded = sdl->stats().texturesLoaded;
    f.peakMiB = peakMiB();
    f.ok = i > 0 ? 1 : 0;
    e->shutdown();
    return f;
}

// Runs `fn` in a child process and reads its figures back.
Figures inChild(Figures (*fn)()) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        Figures f = fn();
        ssize_t written = write(fds[1], &f, sizeof f);
        _exit(written == ssize_t(sizeof f) ? 0 : 1);
    }
    close(fds[1]);
    Figures f;
    if (pid < 0 || read(fds[0], &f, sizeof f) != ssize_t(sizeof f)) f = {};
    close(fds[0]);
    if (pid > 0) waitpid(pid, nullptr, 0);
    return f;
}

} // namespace

int main() {
    struct Case {
        const char* name;
        Figures (*fn)();
        const char* what;
    } cases[] = {
        {"panel", panelCase,
         "every kind owned: the start drawn, then the decoration panel opened for 2 s (ms: start to the "
         "first frame of the rebuilt house)"},
        {"catalogue", catalogueCase, "the whole catalogue drawn in one frame (ms: that frame)"},
    };
    std::printf("memory case | peak MiB | ms | pictures decoded | what\n");
    for (const Case& c : cases) {
        Figures f = inChild(c.fn);
        if (!f.ok)
            std::printf("%11s | failed | - | - | %s\n", c.name, c.what);
        else
            std::printf("%11s | %8.1f | %.1f | %d | %s\n", c.name, f.peakMiB, f.ms, f.decoded, c.what);
    }
    return 0;
}

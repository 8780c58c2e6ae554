// Dragging a piece over a storey that already holds 300 pieces: one whole frame of the house
// while a finger moves a chair taken out of the decoration panel (the drag handler, the placement
// check of its four eyes, the drawing order of 301 elements, the interface and the rest of the
// frame), and the placement check plus the drawing order alone.
//
// The storey is 20 x 20 cells: 300 one-cell pieces fill rows 5 to 19, and the chair roams the free
// rows 0 to 4, where every spot is valid, so the drawing order runs on every frame as it does
// while a player drags a piece over open floor.
#include "engine/app/EngineModules.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/decorate/DecorationInterface.h"
#include "game/house/decorate/FurnitureButton.h"
#include "game/house/decorate/FurnitureButtonManager.h"
#include "game/house/furniture/DragObject.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/manager/GameManager.h"
#include "game/scenes/house/HouseBuilder.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kGrid = 20;
constexpr int kFreeRows = 5;
constexpr const char* kInkPot = "mygf_0012_11墨水瓶"; // one cell
constexpr const char* kChair = "0_0015_小熊椅子22";   // two by two

void loadCatalogue() {
    if (game::FurnitureLibrary::isLoaded()) return;
    engine::Paths paths = engine::buildTreeAssetPaths();
    std::ifstream in(paths.resources / "furniture_catalogue.json", std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (auto error = game::FurnitureLibrary::load(std::string_view(text), "furniture_catalogue.json"))
        throw std::runtime_error(*error);
}

// A furnished storey with the decoration panel open and a chair held over the free rows.
struct DraggingHouse {
    engine::Engine engine;
    game::house::House house;
    game::decorate::DecorationInterface ui;
    engine::Ref<game::furnitureSize> chair;
    int placed = 0;
    int step = 0;

    DraggingHouse() {
        loadCatalogue();
        engine.log().setStderr(false);
        engine::EngineModulesConfig config;
        config.paths = engine::buildTreeAssetPaths();
        engine::installEngineModules(engine, std::move(config));
        engine.scenes().add("house", [this](engine::Scene& s) {
            game::house::HouseOptions options;
            options.storeys = 1;
            options.gridNum = kGrid;
            options.persistence = false;
            options.interface = false;
            options.pictures = true;
            house = game::house::buildHouse(s, options);
            ui = game::decorate::buildDecorationInterface(s, *house.gm);
        });
        engine.scenes().loadNow("house");
        frames(3);
        for (int a = kFreeRows; a < kGrid; ++a)
            for (int c = 0; c < kGrid; ++c)
                if (game::house::placePiece(house, kInkPot, game::house::floorCellCentre(house, 0, a, c)))
                    ++placed;
        house.gm->recieveItem(kChair, 1);
        house.gm->houseDIYAppear();
        frames(30);

        // A long press on the chair's button, then up out of the panel: the chair follows the finger.
        game::FurnitureButton* button = ui.buttons->buttonFor(kChair);
        if (!button) throw std::runtime_error("the chair has no button");
        engine::Vec2 at =
            button->gameObject().getComponent<engine::ui::RectTransform>()->screenRect().center();
        engine.input().pushPointerDown(at);
        frames(7);
        for (int i = 1; i <= 12; ++i) {
            engine.input().pushPointerMove({at.x, at.y + float(i) * 60});
            frames(1);
        }
        chair = house.gm->chosenFurnitureSize;
        if (!chair) throw std::runtime_error("the chair did not come out of the panel");
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(kFrame);
    }

    // The pointer position that brings the chair's first eye over free cell (row, column).
    engine::Vec2 pointerFor(int row, int column) {
        game::DragObject* drag = chair->m_DragObject.get();
        engine::Vec3 cell = game::house::floorCellCentre(house, 0, row, column);
        engine::Vec2 eye = chair->eyes[0]->transform().position().xy() - chair->transform().position().xy();
        engine::Vec2 mouse = cell.xy() - eye - drag->objectPosition.xy();
        engine::Vec3 screen = house.camera->worldToScreenPoint({mouse.x, mouse.y, 0});
        return screen.xy();
    }

    // To and fro along the free rows, one cell a frame.
    std::pair<int, int> nextCell() {
        step = (step + 1) % 24;
        int along = step < 12 ? step : 24 - step;
        return {along % 3, 6 + along};
    }
};

void BM_DragFrame(benchmark::State& state) {
    DraggingHouse h;
    int valid = 0, frames = 0;
    for (auto _ : state) {
        auto [row, column] = h.nextCell();
        h.engine.input().pushPointerMove(h.pointerFor(row, column));
        h.engine.frame(kFrame);
        valid += h.chair->settled ? 1 : 0;
        ++frames;
    }
    state.counters["pieces"] = double(h.placed);
    state.counters["valid_share"] = frames ? double(valid) / frames : 0;
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMillisecond);

void BM_DragCheckAndOrder(benchmark::State& state) {
    DraggingHouse h;
    game::furnitureSize& chair = *h.chair;
    game::FurnitureManager& fm = *h.house.fm;
    int valid = 0, frames = 0;
    for (auto _ : state) {
        auto [row, column] = h.nextCell();
        engine::Vec3 cell = game::house::floorCellCentre(h.house, 0, row, column);
        engine::Vec3 eye = chair.eyes[0]->transform().position() - chair.transform().position();
        chair.transform().setPosition(
            {cell.x - eye.x + 0.05f, cell.y - eye.y, chair.transform().position().z});
        chair.checkPlacement();
        if (chair.settled) fm.layerSort();
        valid += chair.settled ? 1 : 0;
        ++frames;
    }
    state.counters["elements"] = double(fm.furnitureSizesOnFloor.size());
    state.counters["valid_share"] = frames ? double(valid) / frames : 0;
}
BENCHMARK(BM_DragCheckAndOrder)->Unit(benchmark::kMicrosecond);

} // namespace

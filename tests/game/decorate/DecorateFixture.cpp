/*
 * Builds a small playable house for the decorating tests and drives it through pointer gestures
 * alone. The constructor loads the scene, runs the starting frames and hands out the inventory.
 * The helpers then turn cells, pieces and buttons into screen points, and the gesture methods
 * press, move and release there. The gestures share pointer_, the last pointer position, so a move
 * or release continues from wherever the previous gesture ended. Larger flows are chained from
 * small ones: placing a piece drops it, dropping takes it out of the panel, and each needs
 * decoration mode to be open first.
 */
#include "DecorateFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/storage/StorageModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/FileDataHandler.h"
#include "game/core/GameData.h"
#include "game/core/GameLayers.h"
#include "game/house/catalogue/FurnitureCatalogueFile.h"
#include "game/house/decorate/FurnitureButton.h"
#include "game/house/decorate/FurnitureButtonManager.h"
#include "game/house/furniture/DragObject.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/view/CameraDrag.h"
#include "game/manager/GameManager.h"
#include "game/widgets/ScrollRectDragChecker.h"
#include "game/widgets/smoke.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace decorate_test {

namespace ui = engine::ui;
using engine::Vec2;
using engine::Vec3;

DecorateRun::DecorateRun(DecorateOptions options) {
    // A temporary folder belongs to this run and lives as long as it does. A folder passed in
    // belongs to the caller, so a later run can open the same saves.
    if (options.dataFolder.empty()) {
        temporary_ = std::make_unique<engine::TemporaryFolder>();
        std::string error;
        EXPECT_TRUE(temporary_->create("decorate-test", &error)) << error;
        folder_ = temporary_->path();
    } else {
        folder_ = options.dataFolder;
    }
    engine::TestGameConfig config;
    config.dataFolder = folder_;
    game_ = std::make_unique<engine::TestGame>(std::move(config));
    game_->load([&](engine::Scene& scene) {
        // Without a storage module the library load is skipped. A load error is recorded as a test
        // failure, but the scene is still built.
        if (auto* storage = engine::StorageModule::of(scene.engine()))
            if (auto error = game::loadFurnitureLibrary(storage->resources(), &scene.engine().log()))
                ADD_FAILURE() << *error;
        game::house::HouseOptions o;
        o.pictures = true;
        o.interface = false;
        house_ = game::house::buildHouse(scene, o);

        // The main screen: one button that opens decoration mode.
        engine::GameObject* canvas = ui::createUiObject(scene, "MainCanvas");
        canvas->addComponent<ui::Canvas>();
        engine::GameObject* mainUI = ui::createUiObject(scene, "mainUI", canvas);
        ui::rectTransformOf(*mainUI).stretchToParent();
        engine::GameObject* open = ui::createUiObject(scene, "DecorateButton", mainUI);
        auto& r = ui::rectTransformOf(*open);
        r.setAnchors({0, 0}, {0, 0});
        r.setSizeDelta({160, 160});
        r.setAnchoredPosition({140, 140});
        open->addComponent<ui::Image>();
        auto* button = open->addComponent<ui::Button>();
        decorateButton_ = button;
        game::layers::putOnLayer(*canvas, game::layers::kUI);
        house_.gm->mainUI = mainUI;

        auto* pan = house_.camera->gameObject().addComponent<game::CameraDrag>();
        pan->minX = -20;
        pan->maxX = 20;
        pan->minY = -20;
        pan->maxY = 40;
        pan_ = pan;

        // The interface is built last because it takes both the decoration button and the game
        // manager made above.
        game::decorate::DecorationInterfaceOptions d;
        d.decorateButton = button;
        ui_ = game::decorate::buildDecorationInterface(scene, *house_.gm, d);
        if (ui_.itemsScroll)
            pan->scrollRectDragChecker =
                ui_.itemsScroll->gameObject().getComponent<game::ScrollRectDragChecker>();
        if (ui_.tabsScroll)
            pan->scrollRectDragChecker1 =
                ui_.tabsScroll->gameObject().getComponent<game::ScrollRectDragChecker>();
    });
    game_->step(3); // Start: grids, the persistence pass, the rebuild, the delayed drawing order
    // The units are handed out after the starting frames, so in a folder with a save they come
    // after the persistence pass.
    for (const auto& [key, count] : options.inventory)
        give(key, count);
}

game::GameManager& DecorateRun::gm() {
    return *house_.gm;
}
game::FurnitureManager& DecorateRun::fm() {
    return *house_.fm;
}

// An object without a RectTransform fails the test and yields the zero point. The caller still
// goes on and would tap there.
Vec2 DecorateRun::centreOf(const engine::GameObject& o) {
    const auto* rect = o.getComponent<ui::RectTransform>();
    EXPECT_NE(rect, nullptr) << o.name() << " is not an interface object";
    return rect ? rect->screenRect().center() : Vec2{};
}

// A world point with no screen position becomes the zero point without a failure. The result
// depends on the current view, so work it out again after the camera has moved.
Vec2 DecorateRun::screenOf(Vec3 world) {
    auto p = game_->worldToScreen(world.xy());
    return p ? *p : Vec2{};
}

// The storey comes last here so that it can default to 0, while the house builder's function takes
// it first.
Vec3 DecorateRun::floorCellWorld(int row, int column, int storey) {
    return game::house::floorCellCentre(house_, storey, row, column);
}
Vec3 DecorateRun::wallCellWorld(bool right, int row, int column, int storey) {
    return game::house::wallCellCentre(house_, storey, right, row, column);
}
Vec2 DecorateRun::floorCell(int row, int column, int storey) {
    return screenOf(floorCellWorld(row, column, storey));
}
Vec2 DecorateRun::wallCell(bool right, int row, int column, int storey) {
    return screenOf(wallCellWorld(right, row, column, storey));
}
Vec2 DecorateRun::openHouse() {
    return screenOf({0, 12, 0});
}
Vec2 DecorateRun::offTheHouse() {
    return screenOf({-7.3f, 16, 0});
}

// Aims at the middle of the tap collider's bounds. Selecting a piece switches that collider off,
// and the piece's own position is used instead, so the method also works for a piece about to be
// dragged.
Vec2 DecorateRun::pieceOnScreen(const game::furnitureSize& piece) {
    engine::GameObject* tap = piece.furnitureCollider.get();
    auto* box = tap ? tap->getComponent<engine::physics::Collider2D>() : nullptr;
    if (!box || !tap->activeInHierarchy()) return screenOf(piece.transform().position());
    return screenOf({box->bounds().center().x, box->bounds().center().y, 0});
}

// Null when the interface has no button manager, so callers check before they use the result.
game::FurnitureButton* DecorateRun::button(const std::string& key) {
    game::FurnitureButtonManager* buttons = ui_.buttons.get();
    return buttons ? buttons->buttonFor(key) : nullptr;
}

// Looks at each button's own active flag, not its parents', so a hidden panel does not empty the
// list.
std::vector<std::string> DecorateRun::shownButtons() {
    std::vector<std::string> out;
    if (game::FurnitureButtonManager* buttons = ui_.buttons.get())
        for (auto& b : buttons->FurnitureButtons)
            if (b && b->gameObject().activeSelf()) out.push_back(b->itemKey);
    return out;
}

void DecorateRun::give(const std::string& key, int count) {
    gm().recieveItem(key, count);
}

// The waiting frames after the tap let the panel finish appearing before a test aims at its
// buttons.
void DecorateRun::openDecoration() {
    tap(centreOf(decorateButton_->gameObject()));
    settle();
}

void DecorateRun::closeDecoration() {
    tap(centreOf(ui_.closeButton->gameObject()));
    settle();
}

// The position is stored because moveTo starts from it and release lets go at it.
void DecorateRun::press(Vec2 at) {
    pointer_ = at;
    game_->press(at);
}

void DecorateRun::moveTo(Vec2 to, int frames) {
    Vec2 from = pointer_;
    // At least one frame is needed: with zero the loop would send no move, yet pointer_ would
    // still jump to the target.
    frames = std::max(1, frames);
    // Moves in equal steps, counting from 1 because the pointer is already at the start. From x
    // 100 to x 500 in 4 frames it visits 200, 300, 400 and 500.
    for (int i = 1; i <= frames; ++i)
        game_->move(from + (to - from) * (float(i) / float(frames)));
    pointer_ = to;
}

void DecorateRun::release() {
    game_->release(pointer_);
}

void DecorateRun::tap(Vec2 at) {
    pointer_ = at;
    game_->tap(at);
}

void DecorateRun::settle(int frames) {
    game_->step(frames);
}

// A failed assertion here leaves only this function, so a caller must still check that a piece was
// really taken out.
void DecorateRun::takeOut(const std::string& key) {
    game::FurnitureButton* b = button(key);
    ASSERT_NE(b, nullptr) << "no panel button for " << key;
    Vec2 at = centreOf(b->gameObject());
    press(at);
    game_->step(6); // past the 0.07 s long press
    // Keeping x unchanged pulls the icon straight up instead of sideways along the panel.
    moveTo({at.x, 760}, 10);
}

// Needs the pointer to be held on the piece already, since it only moves the pointer and never
// presses or releases.
void DecorateRun::bringEyeTo(game::furnitureSize& piece, Vec3 target) {
    game::DragObject* drag = piece.m_DragObject.get();
    ASSERT_NE(drag, nullptr);
    ASSERT_FALSE(piece.eyes.empty());
    // Where the drag puts the placement object for a pointer at world point m: m + objectPosition;
    // the first eye sits at a fixed offset from it (the snap moves all of them alike).
    Vec2 eyeOffset = piece.eyes[0]->transform().position().xy() - piece.transform().position().xy();
    // Solves eye = mouse + objectPosition + eyeOffset for the mouse. With a target of (2, 3), an
    // eye offset of (0.5, 0) and an objectPosition of (0, 1), the pointer goes to (1.5, 2).
    Vec2 mouse = target.xy() - eyeOffset - drag->objectPosition.xy();
    moveTo(screenOf({mouse.x, mouse.y, 0}), 8);
    game_->step(1);
}

game::furnitureSize* DecorateRun::dropPiece(const std::string& key, Vec3 target) {
    takeOut(key);
    // Held as a Ref, not a raw pointer, because a refused piece goes away during the frames after
    // the release. The Ref then reads null, and that is what the caller gets.
    engine::Ref<game::furnitureSize> piece = gm().chosenFurnitureSize;
    EXPECT_TRUE(piece) << key << " was not taken out";
    if (!piece) {
        // Lets go even on failure, so that the next gesture does not begin with the pointer still
        // down.
        release();
        return nullptr;
    }
    bringEyeTo(*piece, target);
    release();
    settle(20);
    return piece.get();
}

game::furnitureSize* DecorateRun::placePiece(const std::string& key, Vec3 target) {
    engine::Ref<game::furnitureSize> piece = dropPiece(key, target);
    // A piece that went back needs no confirming tap. The Ref is read again after the tap, since
    // those frames could remove the piece too.
    if (!piece) return nullptr;
    tap(openHouse());
    settle(20);
    return piece.get();
}

std::vector<game::furnitureSize*> DecorateRun::placedPieces() {
    std::vector<game::furnitureSize*> out;
    // The floor list holds a more general type, so entries that are not furnitureSize are dropped
    // by the cast. Pieces already being destroyed may still be listed and are skipped in both
    // loops. Floor pieces come before wall pieces in the result.
    for (auto& e : fm().furnitureSizesOnFloor)
        if (auto* fs = dynamic_cast<game::furnitureSize*>(e.get()); fs && !fs->gameObject().isDestroying())
            out.push_back(fs);
    for (auto& e : fm().furnitureSizesOnWall)
        if (auto* fs = e.get(); fs && !fs->gameObject().isDestroying()) out.push_back(fs);
    return out;
}

int DecorateRun::puffs() {
    return int(game_->scene().findObjectsOfType<game::smoke>(true).size());
}

int DecorateRun::inventoryCount(const std::string& key) {
    return gm().itemCount(key);
}

// Null when the slot folder is absent or has no files. The newest slot is read as a plain,
// unscrambled save.
std::shared_ptr<game::GameData> DecorateRun::readNewestSave() {
    std::filesystem::path dir = folder_ / "saveSlots";
    std::vector<std::filesystem::path> files;
    if (std::filesystem::exists(dir))
        for (auto& f : std::filesystem::directory_iterator(dir))
            if (f.is_regular_file()) files.push_back(f.path());
    if (files.empty()) return nullptr;
    // The last path in name order is taken as the newest, so this relies on slot names that sort
    // in the order they were written.
    std::sort(files.begin(), files.end());
    std::ifstream in(files.back(), std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return game::FileDataHandler::fromFileBytes(std::move(bytes), false, "", 0);
}

} // namespace decorate_test

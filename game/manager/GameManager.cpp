/*
 * Drives the house scene around the mode string `state`: the panel switches write it, while tap
 * selection and saving act on it. Awake fills in the furniture and persistence managers, which
 * Start needs to rebuild the house. From then on Update refreshes the labels and cursor and turns
 * a press and release on one spot into a selection. LoadData and SaveData move the inventory and
 * timer values between the hub and the save record. Optional parts are reached through references
 * and hooks that are tested before use.
 */
#include "game/manager/GameManager.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/core/GameLayers.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/catalogue/PictureManager.h"
#include "game/house/furniture/DragObject.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/placement/floorGrid.h"
#include "game/house/storeys/LightManager.h"
#include "game/house/storeys/wallpaper.h"
#include "game/manager/TapSelection.h"
#include "game/quests/QuestBoard.h"
#include "game/widgets/PointerOverUi.h"

#include <cfenv>
#include <cmath>
#include <cstdio>

namespace game {

namespace {

// The tap's press and release must be the very same screen point: any drag cancels the tap.
constexpr float kTapTolerance = 1e-10f;
// The floating buttons sit this many pixels above the selection.
constexpr float kFloatUiLift = 30;

// A label that is not wired is skipped, so callers need no check of their own.
void setText(const engine::Ref<engine::ui::Text>& label, std::string text) {
    if (auto* t = label.get()) t->setText(std::move(text));
}

// Pads with a zero, so 7 becomes "07"; a longer number keeps its digits as far as the buffer holds
// them.
std::string twoDigits(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

} // namespace

void GameManager::Awake() {
    // A new house scene starts with nothing selected, whatever the last scene left.
    wallpaperSelected = false;
    wireInventory();
    layers::defineGameLayers(engine());
    // A manager set by the scene is kept; the search only fills an empty link.
    if (!fm) fm = scene().findObjectOfType<FurnitureManager>(true);
    if (!dataPersistenceManager) dataPersistenceManager = DataPersistenceManager::Instance();
}

void GameManager::Start() {
    engine().time().targetFrameRate = 60;
    version = engine().version();
    engine::PixelSize screen = engine::Graphics::screenSizeOf(engine());
    setText(textResolution, std::to_string(screen.width) + " " + std::to_string(screen.height));

    const bool phonePlatform = engine().platform().name() == "Android" || engine().platform().isMobile();
    // A 1080 x 2400 phone gets 2400 / 1080 / 1920 x 1080 x 0.8 = 1.0, and a 1080 x 1920 one gets
    // 0.8. The width test keeps the division from running on a zero width, which falls back to
    // 0.82.
    cursor0Scale = phonePlatform && screen.width > 0
                       ? float(screen.height) / float(screen.width) / 1920.0f * 1080.0f * 0.8f
                       : 0.82f;
    if (auto* c = cursor0.get()) c->transform().setLocalScale({cursor0Scale, cursor0Scale, 1});

    // The desktop runtime opens its portrait window itself; the house is rebuilt once the
    // furniture pictures are there (at once from the resource folder, later from the bundle).
    rebuildHouse();
    showXiaoyugan();

    if (skipTutorial) {
        if (auto* d = dialogUI.get()) d->gameObject().SetActive(false);
        if (auto* d = dialogUIGO.get()) d->SetActive(false);
        if (auto* g = mainGame.get()) g->SetActive(true);
        if (auto* u = mainUIGO.get()) u->SetActive(true);
    } else {
        if (auto* d = dialogUI.get()) d->gameObject().SetActive(true);
        if (auto* d = dialogUIGO.get()) d->SetActive(true);
        if (auto* g = mainGame.get()) g->SetActive(false);
        if (auto* u = mainUIGO.get()) u->SetActive(false);
    }
}

// Without a furniture manager nothing can be loaded, so it only warns. Without a picture manager
// there is nothing to wait for and the load runs at once.
void GameManager::rebuildHouse() {
    FurnitureManager* furniture = fm.get();
    if (!furniture) {
        log().warning("GameManager: no furniture manager; the house is not rebuilt");
        return;
    }
    PictureManager* pictures = pictureManager.get();
    if (!pictures) {
        furniture->LoadFurniturePosition();
        return;
    }
    // The callback may run later than this call, so it holds a Ref and checks it before loading.
    engine::Ref<FurnitureManager> target(furniture);
    pictures->whenReady([target] {
        if (FurnitureManager* f = target.get()) f->LoadFurniturePosition();
    });
}

// The steps depend on their order. Escape ends the frame early, so the press that closes the phone
// cannot also select something. The wallpaper follow-up runs before the interface test, so it also
// sees frames in which the pointer is over a button.
void GameManager::Update() {
    updateClockLabel();
    if (input().keyDown("Escape")) {
        // The back key puts an open phone away first, as a phone's back button closes a panel.
        if (state == "phone")
            phoneClose();
        else
            engine().quit();
        return;
    }
    updateFpsLabel();
    updateCursorScale();
    placeFloatUiOverSelection();
    if (wallpaperSelected && state == "furniture") followWallpaperSelection();

    if (IsPointerOverUIObject() || state != "furniture") return;
    engine::Vec2 pointer = input().pointerPosition();
    if (input().pointerDown()) {
        startPosition = {pointer.x, pointer.y, 0};
        return;
    }
    // The distance is squared, so a move of one pixel gives 1, far above kTapTolerance. The tap is
    // then taken at the press point.
    if (input().pointerUp() && (pointer - startPosition.xy()).sqrLength() < kTapTolerance)
        tapSelect(startPosition.xy());
}

void GameManager::updateClockLabel() {
    if (!timeText) return;
    engine::DateTime now = clock().now();
    setText(timeText, twoDigits(now.month) + "-" + twoDigits(now.day) + " " + twoDigits(now.hour) + ":" +
                          twoDigits(now.minute) + ":" + twoDigits(now.second));
}

void GameManager::updateFpsLabel() {
    // count starts at 0, so the very first frame already tries to write the label.
    if (count % 20 == 0) {
        // Real frame time: under time scale 0 (modal panels) the scaled time is 0, and a frame of
        // no duration says nothing about the rate, so the label keeps its last value.
        double seconds = time().unscaledDeltaTime;
        if (seconds > 0 && textFPS) {
            // lrint follows the current rounding mode, so the mode is set first. A frame of 0.4 s
            // gives 2.5, which is shown as 2.
            std::fesetround(FE_TONEAREST);
            long fps = std::lrint(1.0 / seconds); // halves go to the even neighbour
            setText(textFPS, fpsPrefix + std::to_string(fps));
            ++fpsUpdates_;
        }
    }
    ++count;
}

void GameManager::updateCursorScale() {
    auto* c = cursor0.get();
    auto* camera = mainCamera();
    if (!c || !camera) return;
    // At orthographic size 14 the cursor has exactly cursor0Scale. Zooming in to size 7 doubles
    // it, so 0.82 becomes 1.64 and the cursor covers the same part of the screen.
    float s = cursor0Scale / camera->orthographicSize() * 14.0f;
    engine::Vec3 want{s, s, 1};
    // The transform is written only when the zoom or the base scale has changed the result.
    if (!(c->transform().localScale() == want)) c->transform().setLocalScale(want);
}

// Does nothing while no piece is chosen, which leaves the buttons where tapSelect put them for a
// wallpaper or floorboard slot.
void GameManager::placeFloatUiOverSelection() {
    furnitureSize* chosen = chosenFurnitureSize.get();
    auto* buttons = furnitureFloatUI.get();
    auto* camera = mainCamera();
    if (!chosen || !buttons || !camera) return;
    engine::Vec3 screen = camera->worldToScreenPoint(chosen->transform().position());
    buttons->transform().setPosition({screen.x, screen.y + kFloatUiLift, 0});
}

// Collects the colliders under the point, lets tap::choose rank them, then acts on the winner. A
// piece goes to selectFurniture; a slot is handled here.
void GameManager::tapSelect(engine::Vec2 screen) {
    auto* camera = mainCamera();
    auto* physics = engine::physics::PhysicsWorld::of(engine());
    if (!camera || !physics) return;
    engine::Vec2 world = camera->screenToWorldPoint({screen.x, screen.y, 0}).xy();
    std::vector<engine::physics::Collider2D*> hits = physics->overlapPointAll(world);
    std::vector<tap::Candidate> candidates;
    // One candidate is pushed for each hit, in the same order, because choice.index is used below
    // as an index into hits. Skipping a hit in this loop would select the wrong object.
    candidates.reserve(hits.size());
    for (auto* hit : hits) {
        const engine::GameObject& o = hit->gameObject();
        tap::Candidate c{o.tag()};
        if (o.compareTag("wallpaper") || o.compareTag("floorBoard"))
            if (auto* slot = o.getComponentInParent<wallpaper>()) c.slotShowsPicture = slot->showsPicture();
        candidates.push_back(c);
    }
    tap::Choice choice = tap::choose(candidates);
    if (choice.kind == tap::Kind::Piece) {
        selectFurniture(*hits[size_t(choice.index)]);
        return;
    }
    // This test comes after the piece branch, so keepSlotsUnselectedThisFrame blocks only slots
    // and a piece can still be taken in that frame.
    if (choice.kind != tap::Kind::Slot || slotsUnselectedFrame_ == time().frameCount) return;

    engine::GameObject& slotObject = hits[size_t(choice.index)]->gameObject();
    wallpaper* slot = slotObject.getComponentInParent<wallpaper>();
    SelectedWallpaper = slot ? slot->sr : engine::Ref<engine::SpriteRenderer>();
    if (auto* buttons = furnitureFloatUI.get()) {
        // Over the slot's picture (the slot object itself may sit at the storey's origin).
        const engine::Transform& where = slot && slot->sr ? slot->sr->transform() : slotObject.transform();
        engine::Vec3 at = camera->worldToScreenPoint(where.position());
        buttons->transform().setPosition({at.x, at.y + kFloatUiLift, 0});
        buttons->SetTrigger("appear");
    }
    if (auto* flip = furnitureFlipButton.get()) flip->setInteractable(false);
    wallpaperSelected = true;
    if (FurnitureManager* furniture = fm.get())
        if (auto* source = furniture->audioSource.get(); source && furniture->sortButtonSound)
            source->PlayOneShot(furniture->sortButtonSound);
    // The panel slides away while `state` stays "furniture", so Update goes on calling
    // followWallpaperSelection for the new selection.
    houseDIYDisappear1();
}

engine::Camera* GameManager::mainCamera() {
    // The kept camera is used only while it is active and enabled; otherwise it is looked up
    // again, this object's own camera first. The result can be null, so callers check it.
    if (engine::Camera* c = camera_.get(); c && c->isActiveAndEnabled()) return c;
    engine::Camera* own = gameObject().getComponent<engine::Camera>();
    camera_ = own && own->isActiveAndEnabled() ? own : engine::Camera::main(engine());
    return camera_.get();
}

bool GameManager::IsPointerOverUIObject() {
    return pointerOverUi(engine());
}

// --- panels

void GameManager::BoxAppear() {
    state = "box";
    // `state` is set before this test, so calling it with the box already open still restores the
    // mode but neither replays the animation nor reloads the items.
    if (isBoxAppear) return;
    if (auto* ani = BoxAni.get()) ani->SetTrigger("appear");
    if (reloadBoxItems) reloadBoxItems();
    isBoxAppear = true;
}

void GameManager::boxDisappear() {
    state = "normal";
    // The mode returns to "normal" even when no box was open; only the animation is skipped.
    if (!isBoxAppear) return;
    if (auto* ani = BoxAni.get()) ani->SetTrigger("disappear");
    isBoxAppear = false;
}

void GameManager::phoneOpen() {
    state = "phone";
    if (auto* p = phone.get()) p->SetActive(true);
    if (setCameraDragging) setCameraDragging(false);
    if (resetPhoneHome) resetPhoneHome();
}

void GameManager::phoneClose() {
    state = "normal";
    if (auto* p = phone.get()) p->SetActive(false);
    if (setCameraDragging) setCameraDragging(true);
    // Closing the phone saves only if its settings page was open. `state` is already "normal"
    // here, so SaveData skips its step for unfinished decorating.
    if (phoneSettingsOpen && phoneSettingsOpen()) {
        if (auto* persistence = dataPersistenceManager.get())
            persistence->SaveGame();
        else
            log().warning("GameManager: no persistence manager; the phone's settings are not saved");
    }
}

// Replaces the whole inventory with nine of every catalogue entry, then asks the panel to rebuild
// its buttons.
void GameManager::testData() {
    inventory.itemsData.clear();
    inventory.itemsNum.clear();
    for (const FurnitureItem& item : FurnitureLibrary::furnitureLibrary()) {
        inventory.itemsData.push_back(item.picName);
        inventory.itemsNum.push_back(9);
    }
    if (reloadFurnitureButtons) reloadFurnitureButtons();
}

void GameManager::clearData() {
    inventory.itemsData = {};
    inventory.itemsNum = {};
}

// --- saving

void GameManager::LoadData(GameData& data) {
    version = data.version;
    // A timer link counts as wired only when both its read and write functions are set.
    if (chanshiTimer) chanshiTimer.write(data.chanshiTime);
    if (shoppingTimer) shoppingTimer.write(data.shopTime);
    inventory.itemsData = data.itemsData.value_or(std::vector<std::string>{});
    inventory.itemsNum = data.itemsNum.value_or(std::vector<int32_t>{});
    // The two lists run in parallel: itemsNum[i] is the count of itemsData[i]. With 5 names and 3
    // counts, the last two names are dropped, since no count belongs to them.
    if (inventory.itemsData.size() != inventory.itemsNum.size()) {
        size_t n = std::min(inventory.itemsData.size(), inventory.itemsNum.size());
        log().warning("GameManager: the inventory has " + std::to_string(inventory.itemsData.size()) +
                      " names and " + std::to_string(inventory.itemsNum.size()) +
                      " counts; both are cut to " + std::to_string(n));
        inventory.itemsData.resize(n);
        inventory.itemsNum.resize(n);
    }
}

void GameManager::SaveData(GameData& data) {
    // A save made in the middle of decorating (quitting, going to the background) stores the house
    // as the player would find it: the piece being edited put down, an icon in flight back. This
    // runs before the furniture manager writes the pieces, as the game manager is found first.
    if (state == "furniture") {
        // Both steps can put things back into the inventory, so they must come before the lists
        // are copied into the record below. Otherwise a returned piece would be missing from the
        // save.
        putDownSelection();
        if (decoration.returnIconInFlight) decoration.returnIconInFlight();
    }
    data.version = engine().version();
    // Without its timer wired the record keeps the time it was loaded with.
    if (chanshiTimer) data.chanshiTime = chanshiTimer.read();
    if (shoppingTimer) data.shopTime = shoppingTimer.read();
    data.itemsData = inventory.itemsData;
    data.itemsNum = inventory.itemsNum;
}

void GameManager::remapRefs(const engine::RefRemap& map) {
    map.apply(dataPersistenceManager);
    map.apply(fm);
    map.apply(pictureManager);
    map.apply(lightManager);
    map.apply(m_floorGrid);
    map.apply(dialogUI);
    map.apply(dialogUIGO);
    map.apply(questBoard);
    map.apply(dragObject);
    map.apply(chosenFurnitureSize);
    map.apply(SelectedWallpaper);
    // The loops run over pointers to the fields, so apply changes the members themselves and not
    // copies.
    for (auto* r : {&timeText, &textFPS, &textResolution, &textXiaoyugan})
        map.apply(*r);
    for (auto* r : {&cursor0, &cursor, &cursor1, &cursorImage, &phone, &mainGame, &mainUIGO, &mainUI})
        map.apply(*r);
    map.apply(furnitureFloatUI);
    map.apply(furnitureFlipButton);
    map.apply(BoxAni);
    for (auto* r : {&houseDIYAni, &diyButtonAni, &furnitureMenuAni})
        map.apply(*r);
    map.apply(scrollRect);
    map.apply(viewPort);
    map.apply(furnitureUI);
    map.apply(floorGridOverlay);
    // Here the entries inside each list are remapped, one by one; empty lists need no special
    // case.
    for (auto* list : {&goodsButton, &goodsButtonFurniture, &goodsButtonFood})
        for (auto& r : *list)
            map.apply(r);
}

} // namespace game

// The hub of the house scene, on the main camera's object: the references through which the
// house's components reach each other, the inventory, the interaction mode `state`, the frame
// loop (clock and frame-rate labels, the back key, the cursor size, tap selection in decoration
// mode) and the delivery-box and phone panel switches. It takes part in saving.
//
// Start-up (Start): 60 frames per second, `version` from the application, the resolution label,
// the cursor scale (0.82 on a desktop; screen h / w / 1920 x 1080 x 0.8 on a phone), the house
// rebuilt from the save once the furniture pictures are there (at once on a desktop), the
// fish-coin label, and either the house (skipTutorial) or the tutorial dialogue shown.
//
// The frame loop (Update), in order:
//   1. timeText shows the device's local time, "MM-dd HH:mm:ss"
//   2. Escape (the back key) went down: an open phone closes; otherwise the application quits
//   3. every 20th frame textFPS shows "FPS: " + 1 / (unscaled frame time), rounded half to even;
//      a frame of no duration leaves the label as it is (time scale 0 never divides by zero)
//   4. cursor0 keeps its size on screen: scale cursor0Scale / orthographic size x 14
//   5. a selected piece carries the floating buttons 30 px above it
//   6..8 in decoration mode ("furniture"), away from the interface, a tap selects:
//
//   frame  pointer                          what happens
//   0      goes down at P                   startPosition = P, nothing else
//   1..k   held, moves or not               nothing
//   k+1    goes up at Q, |Q - P|^2 < 1e-10  a tap: the hits under P are ranked (TapSelection.h):
//                                           a piece on a table, a piece, a carpet -> selectFurniture;
//                                           else a wallpaper or floorboard slot showing a picture
//                                           -> the slot is selected (not when this same tap just
//                                           confirmed a piece standing in front of it); else nothing
//   k+1    goes up anywhere else            a drag: nothing is selected
//
// Components of the house that are written later (the decoration panel, the delivery box, the
// phone, the camera drag, the timers, drag-and-drop) are reached through the hooks below; each
// is empty until its component is wired, and every use checks.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/IDataPersistence.h"
#include "game/house/hub/HouseHub.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Camera;
class SpriteRenderer;
} // namespace engine
namespace engine::physics {
class Collider2D;
}
namespace engine::ui {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine::ui

namespace game::minigames {
class FarmMode;
}

namespace game {

class DataPersistenceManager;
class DragObject;
class FurnitureManager;
class LightManager;
class PictureManager;
class QuestBoard;
class floorGrid;
class furnitureSize;
struct Item;

class GameManager : public HouseHub, public IDataPersistence {
    ENGINE_COMPONENT(GameManager)
public:
    // The links, the decoration panel's parts, the selection and the inventory lists the house's
    // components share are the hub's (HouseHub.h); these are the manager's own.

    // The tutorial dialogue: its component's object and dialogUIGO are hidden with skipTutorial.
    engine::Ref<engine::Component> dialogUI;
    engine::Ref<engine::GameObject> dialogUIGO;

    // --- widgets and animators (scene settings)
    engine::Ref<engine::ui::Text> timeText, textFPS, textResolution, textXiaoyugan;
    engine::Ref<engine::GameObject> cursor0; // the selection cursor; keeps its size under zoom
    engine::Ref<engine::Animator> BoxAni;
    engine::Ref<engine::GameObject> phone, mainGame, mainUIGO, mainUI;

    // --- values
    std::optional<std::string> version;
    bool skipTutorial = false;
    int32_t xiaoyugan = 0;
    float stamina = 50;
    std::vector<std::string> goodsData;
    std::vector<engine::Ref<engine::GameObject>> goodsButton, goodsButtonFurniture, goodsButtonFood;
    bool isQuestAppear = false, isBoxAppear = false;
    float cursor0Scale = 0;
    int32_t count = 0;
    engine::Vec3 startPosition{};
    engine::Vec3 tempPosition{}, tempScale{}, tempCursorScale{};
    std::string fpsPrefix = "FPS: ";

    // --- hooks to components written later; empty until wired
    std::function<void()> reloadBoxItems;        // the delivery box reloads its items
    std::function<void()> resetPhoneHome;        // the phone back to its home page
    std::function<bool()> phoneSettingsOpen;     // the phone's settings page is open
    std::function<void()> onFurnitureFlitCancel; // undo a mirror the check rejected
    std::function<void()> onUpdateQuest;         // the quests count the placed pieces again
    struct TimeLink {
        std::function<engine::DateTime()> read;
        std::function<void(const engine::DateTime&)> write;
        explicit operator bool() const { return read && write; }
    };
    TimeLink chanshiTimer;  // the litter timer's start time
    TimeLink shoppingTimer; // the shop timer's last refresh

    // --- lifecycle
    void Awake() override;
    void Start() override;
    void Update() override;
    void remapRefs(const engine::RefRemap& map) override;

    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;

    // --- panels
    void BoxAppear();
    void boxDisappear();
    void phoneOpen();
    void phoneClose();
    // Farm mode (GameManagerFarm.cpp): the switches of the garden's farm, `farmMode`, which holds
    // the rules ("normal" <-> "farm"); without a farm they do nothing.
    engine::Ref<minigames::FarmMode> farmMode;
    void farmfarm();
    void farmClose();
    void FarmingDisappear();
    // Quests (GameManagerQuests.cpp): the switches of the quest panel and the quests' refresh,
    // forwarded to `questBoard`, which holds the table, the active list and the rules; without
    // one they do nothing (updateQuest then runs onUpdateQuest).
    engine::Ref<QuestBoard> questBoard;
    void questAppear();
    void questDisappear();
    void LoadQuests();
    void firstQuestAppear();

    // --- codes entered on the phone
    void testData();
    void clearData();

    bool IsPointerOverUIObject() override;

    // --- inventory pictures and goods (GameManagerInventory.cpp); the inventory is the hub's
    void loadUIImage(engine::ui::Image& image, const std::string& name);
    void loadGoods();
    void setImage(engine::ui::Image& image, const std::string& name) override;

    // --- decoration mode and drag-and-drop (GameManagerDecoration.cpp has the frame tables)
    // Enters decoration mode or brings the panel back.
    void houseDIYAppear() override;
    // Leaves decoration mode: the piece being edited is put down (confirmed where it is valid,
    // back to the inventory where it is not), an icon in flight goes back, then the game saves.
    void houseDIYDisappear() override;
    // Slides the panel away, staying in decoration mode (something is selected). A scene hook
    // onHouseDIYDisappear1 replaces it.
    void houseDIYDisappear1();
    // Selects the piece holding the tapped collider (an eye or its tap collider); the piece that
    // was being edited is put down first. A scene hook onSelectFurniture replaces it.
    void selectFurniture(engine::physics::Collider2D& hit);
    // The floating buttons' mirror and delete, and their appear animation's end.
    void furnitureFlit() override;
    void furnitureFlit1();
    void furnitureFlitCancel() override;
    void furnitureDisappear() override;
    void furnitureFloatUIAppear() override;
    void furnitureFloatUIAppearFinished() override;
    void setWallpaperSelected(bool m_bool);
    // Puts the piece being edited down: confirmed where it stands when its spot is valid, else back
    // to the inventory with a puff. Nothing happens without one. Returns true when it stays placed.
    bool putDownSelection() override;
    // Makes `piece` the one being edited without the tap's side effects (sound, panel): used for a
    // piece just taken out of the panel.
    void beginEditing(furnitureSize& piece) override;
    // Logs "缺少图片：" + name when no loaded furniture picture has that name.
    void checkImage(const std::string& name) override;
    void updateQuest() override;
    // A puff (copy of `puff`, else of `smoke`) at `world` (z 0) under `parent`; null without a template.
    engine::GameObject* puffAt(engine::Vec3 world, engine::GameObject* parent = nullptr,
                               const std::shared_ptr<engine::GameObject>& puff = nullptr) override;

    // The tap that confirmed a piece where it stands selects no wallpaper or floorboard behind
    // it in the same frame (the piece's drag handler calls this; a piece under it is still taken).
    void keepSlotsUnselectedThisFrame() override;

    // The tap selection of decoration mode at screen point `screen` (frame loop step 8).
    void tapSelect(engine::Vec2 screen);

    // The main camera: the one on this object (the house scene's wiring), else the scene's main
    // camera. Kept between calls, so the per-frame work does not search the scene.
    engine::Camera* mainCamera() override;

    // How many times the frame-rate label was written (tests read it).
    int fpsUpdates() const { return fpsUpdates_; }

private:
    void updateClockLabel();
    void updateFpsLabel();
    void updateCursorScale();
    void placeFloatUiOverSelection();
    // While a wallpaper slot is selected: a press hides the floating buttons, a tap on nothing
    // that could be selected ends the selection and brings the panel back.
    void followWallpaperSelection();
    void showXiaoyugan();
    void rebuildHouse();
    // The inventory's listener and fish-coin purse: the panel's buttons and the fish-coin label.
    void wireInventory();
    int fpsUpdates_ = 0;
    engine::Ref<engine::Camera> camera_;
    bool leavingDecoration_ = false; // houseDIYDisappear is putting things away: no reopening
    int64_t slotsUnselectedFrame_ = -1;
};

} // namespace game

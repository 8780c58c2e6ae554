// What the house's components (pieces, storeys and lamps, decoration mode, the camera, the cats)
// reach of the game manager: the links to each other, the decoration panel's parts, the selection
// and interaction state, the hooks the decoration interface fills in, and the operations they ask
// of the manager. The game manager (game/manager) is the one implementation; it sits on the main
// camera's object, where these components look for it (HouseHub::of).
//
// The state here belongs to one house scene: a second scene (or test) starts with nothing
// selected and nothing dragged, whatever the last one left.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/inventory/Inventory.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Camera;
class Scene;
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
} // namespace engine::ui

namespace game {

class DataPersistenceManager;
class DragObject;
class FurnitureManager;
class LightManager;
class PictureManager;
class floorGrid;
class furnitureSize;

class HouseHub : public engine::Component {
public:
    // The hub on the main camera's object, else the first one in the scene; null without one.
    static HouseHub* of(engine::Scene& scene);

    // --- links to other components (scene settings)
    engine::Ref<DataPersistenceManager> dataPersistenceManager;
    engine::Ref<FurnitureManager> fm;
    engine::Ref<PictureManager> pictureManager;
    engine::Ref<LightManager> lightManager;
    engine::Ref<floorGrid> m_floorGrid;
    // The copy made under each lamp piece's light anchor (a Light2D object).
    std::shared_ptr<engine::GameObject> lightTemplate;

    // --- selection state shared with drag-and-drop
    engine::Ref<DragObject> dragObject;
    engine::Ref<furnitureSize> chosenFurnitureSize;
    engine::Ref<engine::SpriteRenderer> SelectedWallpaper;
    bool wallpaperSelected = false; // a slot is selected instead of a piece
    bool isDraggingObject = false;  // a piece (or an icon out of the panel) follows the pointer

    // --- the cursors and the floating buttons (scene settings)
    engine::Ref<engine::GameObject> cursor; // the placement cursor around the selected piece
    engine::Ref<engine::GameObject> cursor1, cursorImage;
    engine::Ref<engine::Animator>
        furnitureFloatUI; // floating buttons: "appear"/"disappear", states "finish"/"out"
    engine::Ref<engine::ui::Button> furnitureFlipButton;

    // --- the decoration panel and what is dragged out of it
    engine::Ref<engine::Animator> houseDIYAni;  // the panel: triggers "appear" and "disappear"
    engine::Ref<engine::Animator> diyButtonAni; // the decoration button: "zoom in" (also a state), "zoom out"
    engine::Ref<engine::Animator> furnitureMenuAni; // the panel's menu: "disappear" when an icon leaves it
    engine::Ref<engine::ui::ScrollRect> scrollRect; // the panel's scroller; horizontal only
    engine::Ref<engine::ui::RectTransform>
        viewPort; // the panel's visible area: an icon leaves it to become a piece
    std::shared_ptr<engine::GameObject> furnitureImage; // template of the icon dragged out of the panel
    engine::Ref<engine::GameObject> furnitureUI;        // where the icons are made
    std::shared_ptr<engine::GameObject> smoke;          // the puff when something goes back to the inventory
    // The floor-grid overlay shown in decoration mode. Not m_floorGrid: that is the placement
    // grid itself, whose cells must stay on for pieces and cats to find the floor.
    engine::Ref<engine::GameObject> floorGridOverlay;

    // --- values
    std::string state = "normal"; // the interaction mode: "normal", "furniture" (decorating), ...
    Inventory inventory;          // the game manager wires its listener and the fish-coin purse
    bool ishouseDIYAppear = false;
    bool m_furnitureFloatUIAppearFinished = false, isFurnitureFlit = false;

    // --- hooks to components wired by the scene; empty until wired, every use checks
    std::function<void()> reloadFurnitureButtons; // the decoration panel rebuilds its buttons
    std::function<void(bool)> setCameraDragging;  // the camera drag on this object
    std::function<void(engine::physics::Collider2D&)> onSelectFurniture;         // select a placed piece
    std::function<void()> onHouseDIYDisappear1;                                  // lower the decoration panel
    std::function<void(engine::ui::Image&, const std::string&)> setImageHandler; // fit a picture
    // What decoration mode asks of the panel and the cats (game/house/decorate wires these).
    struct DecorationLinks {
        std::function<void()> refreshTabs;   // the panel's tabs are rebuilt (furnitureTypeManager.refresh)
        std::function<void()> resetIconDrag; // no icon is being dragged (dragUI.isDraggingUI)
        std::function<void()> returnIconInFlight; // an icon on its way out of the panel goes back
        std::function<void(bool)> showCats;       // the roster's cats come out (true) or hide (false)
    } decoration;

    // --- the inventory (Inventory.h has the rules)
    std::string returnItemName(std::string_view name) const { return Inventory::returnItemName(name); }
    bool recieveItem(const std::string& name, int32_t num) { return inventory.recieveItem(name, num); }
    void recieveItemBackground(const std::string& name, int32_t num) {
        inventory.recieveItemBackground(name, num);
    }
    void loseItemBackground(const std::string& name, int32_t num) { inventory.loseItemBackground(name, num); }
    int32_t itemCount(std::string_view name) const { return inventory.itemCount(name); }
    // Fits the last loaded picture called `name` into `image` (setImageHandler when wired).
    virtual void setImage(engine::ui::Image& image, const std::string& name) = 0;
    // Logs "缺少图片：" + name when no loaded furniture picture has that name.
    virtual void checkImage(const std::string& name) = 0;

    // --- decoration mode and drag-and-drop
    // Enters decoration mode or brings the panel back.
    virtual void houseDIYAppear() = 0;
    // Leaves decoration mode: the piece being edited is put down, an icon in flight goes back,
    // then the game saves.
    virtual void houseDIYDisappear() = 0;
    // The floating buttons' mirror and delete, and their appear animation's end.
    virtual void furnitureFlit() = 0;
    virtual void furnitureFlitCancel() = 0;
    virtual void furnitureDisappear() = 0;
    virtual void furnitureFloatUIAppear() = 0;
    virtual void furnitureFloatUIAppearFinished() = 0;
    // Puts the piece being edited down: confirmed where it stands when its spot is valid, else back
    // to the inventory with a puff. Nothing happens without one. Returns true when it stays placed.
    virtual bool putDownSelection() = 0;
    // Makes `piece` the one being edited without the tap's side effects (sound, panel): used for a
    // piece just taken out of the panel.
    virtual void beginEditing(furnitureSize& piece) = 0;
    // The tap that confirmed a piece where it stands selects no wallpaper or floorboard behind
    // it in the same frame (the piece's drag handler calls this; a piece under it is still taken).
    virtual void keepSlotsUnselectedThisFrame() = 0;
    virtual void updateQuest() = 0;
    // A puff (copy of `puff`, else of `smoke`) at `world` (z 0) under `parent`; null without a template.
    virtual engine::GameObject* puffAt(engine::Vec3 world, engine::GameObject* parent = nullptr,
                                       const std::shared_ptr<engine::GameObject>& puff = nullptr) = 0;

    // --- the screen
    // The pointer is over an object of the "UI" layer.
    virtual bool IsPointerOverUIObject() = 0;
    // The main camera: the one on this object (the house scene's wiring), else the scene's main
    // camera.
    virtual engine::Camera* mainCamera() = 0;
};

} // namespace game

// The icon of an item dragged out of the decoration panel (made by LongPress.h). It follows the
// pointer; what happens next depends on where the pointer goes and lets go:
//
//   the pointer                          what happens
//   stays over the panel, lets go        the icon vanishes, the button shows again with its count
//                                        back; nothing left the inventory
//   leaves the panel's view              the panel slides away and one unit leaves the inventory
//                                        (a button whose last unit it was goes); then:
//     furniture or a carpet              the piece is built under the pointer (2.5 above it, so
//                                        the finger does not hide it) and is dragged on by its own
//                                        handler (DragObject.h); the icon goes
//     wallpaper over a wall slot         the icon sits on the slot, whose highlight previews the new
//                                        picture on it; letting
//     (a floorboard over a floor)        go there puts it on: the slot's old picture returns to the
//                                        inventory, the panel comes back
//     wallpaper anywhere else            the icon follows the pointer; letting go returns the unit
//                                        with a puff and the panel comes back
//
// While an icon is held (isDraggingUI) the camera does not pan. The slots looked at are those of
// every storey the floors manager holds now, including storeys added during play.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"

#include <string>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
}

namespace game {

class FurnitureButton;
class HouseHub;
class LongPress;
class VideoManager;
class wallpaper;
struct FurnitureItem;

class dragUI final : public engine::Component {
    ENGINE_COMPONENT(dragUI)
public:
    engine::Vec3 mousePosition{};  // pointer screen position
    engine::Vec3 objectPosition{}; // the icon's offset from it
    bool isDragging = false;
    engine::Ref<HouseHub> gm;
    engine::Ref<engine::ui::Image> image; // the icon's picture
    engine::Ref<FurnitureButton> furnitureButton;
    const FurnitureItem* m_item = nullptr;
    bool moveOut = false; // has left the panel
    engine::Ref<LongPress> longPress;
    static inline bool isDraggingUI = false;
    engine::Ref<VideoManager> videoManager; // the scene object "VideoManager"
    engine::physics::LayerMask layermask = engine::physics::layerBit(7);
    std::string key; // the item's catalogue key

    void Awake() override;
    void Update() override;
    void remapRefs(const engine::RefRemap& map) override;

    // Starts (or restarts) following the pointer, keeping the icon's offset from it.
    void drag();
    // Looks the item up by its key (called once the key is known).
    void lookUpItem();
    // The icon goes back: a unit already out returns to the inventory, otherwise the button shows
    // again. Decoration mode closing calls it for an icon still held.
    void giveBack();

private:
    void UIToCraft();
    void follow();
    bool overSlot(std::string_view tag);
    void apply(wallpaper& slot);
    void takeOneOut();
    void hideAllHighlights();
    void previewOn(engine::GameObject& highlight, const wallpaper& slot);
    void backInPanel();
    void backToInventory();
    bool isSlotItem() const;
    wallpaper* slot_ = nullptr; // the slot under the pointer this frame
};

} // namespace game

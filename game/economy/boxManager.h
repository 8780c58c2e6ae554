// The delivery box: one slot per inventory entry, in inventory order, with the item's picture and
// count; slots beyond the inventory are empty, entries beyond the slots are not shown. It keeps no
// copy of the inventory: loadItemData refills it from the lists it is given, when the box opens,
// and by itself whenever those lists change while it is shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
}

namespace game {

class itemButton;

// Selecting slots of a grid: recieveID toggles one (registered as the "recieveID" message).
class ItemGrid : public engine::Component {
public:
    std::vector<engine::Ref<itemButton>> itemButtons; // in index order
    engine::SpritePtr spriteEmpty, spriteWhite;       // slot backgrounds

    void Awake() override;
    void recieveID(const std::string& id);
    void resetButtons();
};

class boxManager final : public ItemGrid {
    ENGINE_COMPONENT(boxManager)
public:
    // The inventory's two lists (the game manager's), read at every reload.
    struct Inventory {
        std::function<const std::vector<std::string>&()> names;
        std::function<const std::vector<int32_t>&()> counts;
        // Shows item `name` on `image`, 100 units wide (the game manager's loadUIImage).
        std::function<void(engine::ui::Image&, const std::string&)> loadUIImage;
    } gm;

    void Update() override;
    void OnEnable() override;
    void loadItemData();
    // Slots showing an item after the last reload.
    size_t shownCount() const { return shownNames_.size(); }

private:
    std::vector<std::string> shownNames_;
    std::vector<int32_t> shownCounts_;
};

} // namespace game

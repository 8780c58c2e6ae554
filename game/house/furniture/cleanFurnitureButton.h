// The confirming button of the storey selector: it empties the storey whose number it shows.
// Its `text` is the number as the player reads it, counting from 1 ("2" is the second storey
// from the bottom); cleanFurnitures() empties storey number - 1 through the furniture manager,
// which returns every piece, lamp, wallpaper and floorboard of it to the inventory and saves.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string_view>

namespace engine::ui {
class Text;
}

namespace game {

class FurnitureManager;

// The storey index (from 0) that the storey number `text` (from 1, decimal digits only) names,
// or nothing for text that is no storey number.
std::optional<int> storeyIndexOf(std::string_view text);

class cleanFurnitureButton final : public engine::Component {
    ENGINE_COMPONENT(cleanFurnitureButton)
public:
    engine::Ref<FurnitureManager> gm;   // the furniture manager that empties storeys
    engine::Ref<engine::ui::Text> text; // the storey number shown, from 1

    // Empties the storey shown. A text that names no storey of the house is logged and
    // changes nothing.
    void cleanFurnitures();

    void remapRefs(const engine::RefRemap& map) override;
};

} // namespace game

/*
 * Turns the storey number on a label into an index from 0 and has the furniture manager empty that
 * storey. The checks all come before that call, so a refused text changes nothing.
 */
#include "game/house/furniture/cleanFurnitureButton.h"

#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/storeys/FloorsManager.h"

#include <charconv>
#include <string>

namespace game {

std::optional<int> storeyIndexOf(std::string_view text) {
    int number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first non-digit, so "2F" parses as 2 but leaves end short of the
    // text's end; an overflowing number sets ec.
    if (text.empty() || text.front() == '-' || ec != std::errc{} || end != text.data() + text.size() ||
        number < 1)
        return std::nullopt;
    return number - 1;
}

void cleanFurnitureButton::cleanFurnitures() {
    std::string shown = text ? text->text() : std::string();
    FurnitureManager* manager = gm.get();
    std::optional<int> storey = storeyIndexOf(shown);
    FloorsManager* floors = manager ? manager->floorsManager.get() : nullptr;
    // With 3 storeys, "3" gives index 2 and passes, while "4" gives 3 and is refused.
    if (!storey || (floors && *storey >= floors->storeyCount())) {
        log().warning("cleanFurnitureButton: \"" + shown +
                      "\" is no storey of the house; nothing is emptied");
        return;
    }
    if (!manager) {
        log().warning("cleanFurnitureButton: no furniture manager; storey " + shown + " is not emptied");
        return;
    }
    manager->cleanFurnitures(*storey);
}

void cleanFurnitureButton::remapRefs(const engine::RefRemap& map) {
    map.apply(gm);
    map.apply(text);
}

} // namespace game

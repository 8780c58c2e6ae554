/*
 * Answers questions about catalogue items by name. The other lookups all go through returnItem and
 * turn an unknown name into a neutral value, so only callers of returnItem itself have a null to
 * test for.
 */
#include "game/core/items/ItemLibrary.h"

namespace game {

namespace {
// A named object because two lookups return a reference, which a temporary would leave dangling.
const std::string kEmpty;
}

const std::vector<Item>& ItemLibrary::itemLibrary() {
    static const std::vector<Item> items{
        Item("紫薯", "food", "vegetable", 10, "zishu", 0, 0, 0, 1, 1),
        Item("树枝", "other", "other", 2, "branch", 0, 0, 0, 1, 1),
    };
    return items;
}

const Item* ItemLibrary::returnItem(std::string_view picName) {
    // Two entries: a scan is the whole lookup.
    for (const Item& item : itemLibrary())
        if (item.picName == picName) return &item;
    return nullptr;
}

const std::string& ItemLibrary::returnItemType(std::string_view name) {
    const Item* item = returnItem(name);
    return item ? item->type1 : kEmpty;
}

const std::string& ItemLibrary::returnNameCN(std::string_view name) {
    const Item* item = returnItem(name);
    return item ? item->textName : kEmpty;
}

engine::Vec3 ItemLibrary::returnOffset(std::string_view name) {
    const Item* item = returnItem(name);
    return item ? item->offset : engine::Vec3{};
}

} // namespace game

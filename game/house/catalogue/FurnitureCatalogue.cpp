/*
 * Answers lookups by key through a hash index that maps each name to a position in the entry list.
 * The constructor builds one index for keys and one for alternative picture names, and the field
 * lookups all go through returnFurnitureItem, replacing a missing entry with a fixed default.
 * canonicalItemName alone consults both indexes and lets the earlier entry win.
 */
#include "game/house/catalogue/FurnitureCatalogue.h"

#include <utility>

namespace game {

namespace {
// The text lookups return references, so their default must outlive the call.
const std::string kEmpty;
}

FurnitureCatalogue::FurnitureCatalogue(std::vector<FurnitureItem> entries)
    : entries_(std::move(entries)) {
    byKey_.reserve(entries_.size());
    // The indexes hold positions, not pointers, so they stay right when the catalogue is copied or
    // moved.
    for (size_t i = 0; i < entries_.size(); ++i) {
        // emplace keeps the first position of a repeated key: first match wins.
        byKey_.emplace(entries_[i].picName, i);
        if (!entries_[i].picName0.empty()) byAlias_.emplace(entries_[i].picName0, i);
    }
}

// Takes a string_view without building a string, thanks to the transparent hash and comparison.
// The result points into the index, and null means not found.
const size_t* FurnitureCatalogue::find(const Index& index, std::string_view text) {
    auto it = index.find(text);
    return it == index.end() ? nullptr : &it->second;
}

const FurnitureItem* FurnitureCatalogue::returnFurnitureItem(std::string_view picName) const {
    const size_t* at = find(byKey_, picName);
    return at ? &entries_[*at] : nullptr;
}

const std::string& FurnitureCatalogue::returnFurnitureType(std::string_view name) const {
    const FurnitureItem* item = returnFurnitureItem(name);
    return item ? item->type1 : kEmpty;
}

int32_t FurnitureCatalogue::returnFurnitureCostType(std::string_view picName) const {
    const FurnitureItem* item = returnFurnitureItem(picName);
    return item ? item->cost : 0;
}

const std::string& FurnitureCatalogue::returnNameCN(std::string_view name) const {
    const FurnitureItem* item = returnFurnitureItem(name);
    return item ? item->textName : kEmpty;
}

const std::string& FurnitureCatalogue::returnDiscribe(std::string_view name) const {
    const FurnitureItem* item = returnFurnitureItem(name);
    return item ? item->discribe : kEmpty;
}

int32_t FurnitureCatalogue::returnPrice(std::string_view name) const {
    const FurnitureItem* item = returnFurnitureItem(name);
    return item ? item->price : 1;
}

const std::string& FurnitureCatalogue::returnPicName1(std::string_view name) const {
    const FurnitureItem* item = returnFurnitureItem(name);
    return item ? item->picName1 : kEmpty;
}

engine::Vec3 FurnitureCatalogue::returnOffset1(std::string_view name) const {
    const FurnitureItem* item = returnFurnitureItem(name);
    return item ? item->offset1 : engine::Vec3{};
}

std::string FurnitureCatalogue::canonicalItemName(std::string_view name) const {
    const size_t* asKey = find(byKey_, name);
    // If a name is the picName0 of the entry at position 2 and the key of the one at position 5,
    // the answer is the key of position 2. With the positions swapped, the name itself comes back.
    const size_t* asAlias = find(byAlias_, name);
    // Within one entry the key is compared first, so a tie goes to the key.
    if (asAlias && (!asKey || *asAlias < *asKey)) return entries_[*asAlias].picName;
    return std::string(name);
}

} // namespace game

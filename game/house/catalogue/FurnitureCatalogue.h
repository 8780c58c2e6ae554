// The furniture catalogue as a value: the entries in catalogue order plus an index by key,
// built once when the catalogue is made. The game uses the one catalogue that
// FurnitureLibrary installs at start-up; tests and tools may build their own.
//
// Every lookup compares the key exactly (case and blanks count: "金辉条纹壁纸 " ends with a
// blank and "金辉条纹壁纸" finds nothing) and answers with the first entry in catalogue order
// that has it, as a scan from the first entry would. The catalogue file never holds a key
// twice (the reader refuses such a file), so "first" only matters for hand-built catalogues.
#pragma once

#include "game/house/catalogue/FurnitureItem.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

class FurnitureCatalogue {
public:
    FurnitureCatalogue() = default;
    explicit FurnitureCatalogue(std::vector<FurnitureItem> entries);

    // All entries in catalogue order; every list built from the catalogue keeps this order.
    const std::vector<FurnitureItem>& furnitureLibrary() const { return entries_; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // The entry with this key, or null. The pointer stays valid as long as the catalogue.
    const FurnitureItem* returnFurnitureItem(std::string_view picName) const;

    // Field lookups by key, each with the value the shop and the picture book show for a key
    // that is not in the catalogue.
    const std::string& returnFurnitureType(std::string_view name) const; // type1, or ""
    int32_t returnFurnitureCostType(std::string_view picName) const;     // cost, or 0
    const std::string& returnNameCN(std::string_view name) const;        // textName, or ""
    const std::string& returnDiscribe(std::string_view name) const;      // discribe, or ""
    int32_t returnPrice(std::string_view name) const;                    // price, or 1
    const std::string& returnPicName1(std::string_view name) const;      // picName1, or ""
    engine::Vec3 returnOffset1(std::string_view name) const;             // offset1, or (0, 0, 0)

    // The name an item is kept under in the inventory. Entries are searched in catalogue order,
    // each by its key and then by its `picName0`: a key gives `name` back, a `picName0` gives
    // that entry's key. Any other name (an item-catalogue name, a litter picture) is returned
    // unchanged; so is "", which no entry's empty `picName0` claims.
    std::string canonicalItemName(std::string_view name) const;

private:
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Index = std::unordered_map<std::string, size_t, TextHash, std::equal_to<>>;

    static const size_t* find(const Index& index, std::string_view text);

    std::vector<FurnitureItem> entries_;
    Index byKey_;   // picName -> position of its first entry
    Index byAlias_; // non-empty picName0 -> position of its first entry
};

} // namespace game

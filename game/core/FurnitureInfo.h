// One placed piece of furniture in the save record's list "furnitureInfos". Plain values; the
// member order is the save file's member order, and the spellings `availableForCat` and
// `fartherID` are part of that file, so they stay.
//
// Header-only on purpose: the save record (game/core) includes it without linking the house.
#pragma once

#include "engine/base/Math.h"
#include "game/core/SaveFields.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace game {

struct FurnitureInfo {
    std::string name;                 // catalogue key (picName) of the piece
    engine::Vec3 furniturePosition{}; // relative to its parent; z is always written as -4
    bool flip = false;                // mirrored horizontally
    bool available = false;           // every save writes it false; nothing reads it
    bool availableForCat = false;     // set from `available` when the record is made
    int32_t floorID = 0;              // storey index, 0 for the lowest
    int32_t id = 0;                   // number within this save, 1 upwards, assigned at every save
    int32_t fartherID = 0;            // id of the table-like piece it stands on, 0 for none

    FurnitureInfo() = default;
    FurnitureInfo(std::string name_, engine::Vec3 position, bool available_, int32_t id_, bool flip_,
                  int32_t floorID_, int32_t fartherID_)
        : name(std::move(name_))
        , furniturePosition(position)
        , flip(flip_)
        , available(available_)
        , availableForCat(available_)
        , floorID(floorID_)
        , id(id_)
        , fartherID(fartherID_) {}

    bool operator==(const FurnitureInfo&) const = default;

    static constexpr const char* kTypeName = "FurnitureInfo";
    static constexpr auto fields() {
        return std::tuple{field("name", &FurnitureInfo::name),
                          field("furniturePosition", &FurnitureInfo::furniturePosition),
                          field("flip", &FurnitureInfo::flip),
                          field("available", &FurnitureInfo::available),
                          field("availableForCat", &FurnitureInfo::availableForCat),
                          field("floorID", &FurnitureInfo::floorID),
                          field("id", &FurnitureInfo::id),
                          field("fartherID", &FurnitureInfo::fartherID)};
    }
};

} // namespace game

// Furniture pictures drawn from catalogue data: the shape comes from the sub-type (and the words of
// the key, so a "冰箱" looks like a fridge and a "书架" like a bookshelf), the size from the footprint on
// the house's isometric grid (game/house/placement/IsoGeometry.h), the colour from colour words in the key or
// from the colour variant.
//
// Every picture is drawn at kPixelsPerUnit and placed so that its layer's catalogue offset puts the
// footprint exactly on the piece's eyes: the pivot is the picture point that the layer's local
// position (the offset) stands on, so the footprint centre lands on the piece's origin.
#pragma once

#include "AssetWriter.h"
#include "Canvas.h"
#include "game/house/placement/IsoGeometry.h"

#include <string>

namespace artgen {

enum class FurnitureLayer {
    Whole, // the piece as a whole: panels, the shop, and the placed piece when it has one layer
    Upper, // the part in front (a litter box's front rim), drawn over what stands inside
    Lower, // the part behind (a litter box's tray and sand)
    Mask,  // a window's opening, opaque where the scene behind shows through
};

struct FurnitureRequest {
    std::string key; // the picture's name: seeds its details
    std::string type0, type1;
    int width = 1, height = 1;      // footprint in cells
    int variant = 0;                // colour variant among pieces sharing a display name
    float offsetX = 0, offsetY = 0; // the layer's local position in the placed piece, world units
    float tableHeight = 0;
    std::string lightColor; // lamps: "RRGGBB"
    FurnitureLayer layer = FurnitureLayer::Whole;
    float pixelsPerUnit = game::iso::kPixelsPerUnit;
};

struct FurniturePicture {
    Canvas canvas;
    Pivot pivot;
    float pixelsPerUnit = game::iso::kPixelsPerUnit;
};

FurniturePicture drawFurniture(const FurnitureRequest& request);

// Transparent room around every picture, pixels: outlines and soft shadows need it.
constexpr int kFurnitureMargin = 8;
// How far wall pieces stand out of the wall at most, in cells.
constexpr float kWallDepthCells = 0.35f;

// The picture width a request gets: a floor piece or carpet is exactly as wide as its footprint plus
// the margins; a wall piece as its wall footprint plus its depth and the margins; wallpapers and
// floorboards are the size of a room's wall or floor (see game/house/placement/IsoGeometry.h).
int furniturePictureWidth(const FurnitureRequest& request);

} // namespace artgen

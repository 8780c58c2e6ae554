// The templates a house scene copies: grid cells, the eyes of placed pieces, the two piece
// templates (floor and wall), a lamp's light and a storey. They are GameObject templates (outside
// every scene, shared by the components that copy them). A scene builder may use these as they
// are or make its own with the same shape; docs/house.md lists what each must hold.
//
// Sizes follow game/house/placement/IsoGeometry.h: a cell or eye template is authored at gridNum times its
// size in the world, because the grid and the piece scale their copies by 1 / gridNum.
#pragma once

#include "engine/core/GameObject.h"

#include <memory>
#include <string_view>

namespace game::house {

using TemplatePtr = std::shared_ptr<engine::GameObject>;

// A floor cell (tag "floor") or a wall cell (tag "wall" or "rightWall"), collider on.
TemplatePtr makeFloorCellTemplate(float gridNum);
TemplatePtr makeWallCellTemplate(std::string_view tag, float gridNum);

// Eye templates, colliders off (a piece being placed must never find its own eyes): a floor eye
// (tag "furniture", also copied for table eyes), a wall eye (tag "furniture", drawn at 0.077), a
// carpet eye (tag "blanket").
TemplatePtr makeFloorEyeTemplate(float gridNum);
TemplatePtr makeWallEyeTemplate();
TemplatePtr makeCarpetEyeTemplate(float gridNum);

struct EyeTemplates {
    TemplatePtr floor, wall, carpet;
};

// A piece: root (Furniture) with the placement object (furnitureSize, DragObject, tap collider,
// light anchor) and the picture (Animator, image, three layers; a wall piece also a mask and the
// window highlight). All references between them are wired.
TemplatePtr makePieceTemplate(bool wall, const EyeTemplates& eyes, float gridNum);

// A lamp's point light (copied under a lamp piece's light anchor).
TemplatePtr makeLampLightTemplate();

struct HouseTemplates {
    float gridNum = 8;
    TemplatePtr floorCell, leftWallCell, rightWallCell;
    EyeTemplates eyes;
    TemplatePtr floorPiece, wallPiece;
    TemplatePtr lampLight;
};
HouseTemplates makeHouseTemplates(float gridNum = 8);

// A storey: FloorManager on the storey object; "floor" part with one floor grid, "walls" part
// with the left grid and the mirrored right grid; five picture slots (0: the left wall, 1: the right
// wall, its picture mirrored; 2, 3: spare slots with no surface in this room; 4: the floorboard) on
// the "wallpaper" layer, each picture centred on its surface, with their highlights;
// the storey's light, off. The storey's origin is the floor diamond's centre line: the diamond
// spans x = -N*0.72 .. N*0.72 with its top corner at y = N*0.405.
TemplatePtr makeStoreyTemplate(const HouseTemplates& templates);

} // namespace game::house

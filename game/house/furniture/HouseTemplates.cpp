/*
 * Builds the GameObject templates of a house bottom up: collider shapes first, then cells and
 * eyes, then the pieces that refer to the eyes, then a storey that refers to the cells.
 * makeHouseTemplates must run before makeStoreyTemplate, which takes both the cell templates and
 * gridNum from its result. One gridNum sizes almost everything, and the wall eye alone has its own
 * fixed scale. The builders add children and components, wire the references between them and hand
 * back the root, so a caller gets a complete object tree. Parts that must not show or collide at
 * first are switched off here.
 */
#include "game/house/furniture/HouseTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/audio/VideoPlayer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/standins/VideoSpriteRenderer.h"
#include "game/core/GameLayers.h"
#include "game/house/furniture/DragObject.h"
#include "game/house/furniture/Furniture.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/placement/DrawingOrder.h"
#include "game/house/placement/HouseTags.h"
#include "game/house/placement/IsoGeometry.h"
#include "game/house/placement/floorGrid.h"
#include "game/house/storeys/FloorManager.h"
#include "game/house/storeys/wallpaper.h"

#include <string>
#include <vector>

namespace game::house {

namespace {

using engine::GameObject;
using engine::Vec2;

// How much of its cell a placed piece's eye covers (1: all of it). Just under 1, so that eyes of
// neighbouring pieces never touch at the cells' shared edges.
constexpr float kEyeCover = 0.95f;

GameObject* child(GameObject& parent, std::string name) {
    return parent.createChild(std::move(name));
}

// Takes the points by value, so the caller's list stays as it was. With gridNum 8 a floor cell's
// half extents 0.72 by 0.405 become 5.76 by 3.24, and a copy scaled by 1 / 8 is back at cell size.
std::vector<Vec2> scaled(std::vector<Vec2> points, float s) {
    for (auto& p : points)
        p = p * s;
    return points;
}

// A diamond of half extents (hx, hy).
std::vector<Vec2> diamond(float hx, float hy) {
    // The corners run left, bottom, right, top, which is counter-clockwise with y pointing up.
    return {{-hx, 0}, {0, -hy}, {hx, 0}, {0, hy}};
}

// A wall cell's slanted parallelogram around its centre: columns rise by kWallColumnStep,
// rows drop by kWallRowStep.
std::vector<Vec2> wallCell(float fraction) {
    // These are half extents, so a fraction below 1 shrinks the cell evenly towards its centre.
    float cx = iso::kWallColumnStep.x * 0.5f * fraction, cy = iso::kWallColumnStep.y * 0.5f * fraction;
    // The row step points down (negative y), so the minus makes ry a positive half height. Without
    // it the lower and upper corners would swap and the outline would run the other way round.
    float ry = -iso::kWallRowStep.y * 0.5f * fraction;
    return {{-cx, -cy - ry}, {cx, cy - ry}, {cx, cy + ry}, {-cx, -cy + ry}};
}

// The object owns the collider; the returned pointer is just for further setup.
engine::physics::PolygonCollider2D* addPolygon(GameObject& o, std::vector<Vec2> points, bool enabled) {
    auto* c = o.addComponent<engine::physics::PolygonCollider2D>(std::move(points));
    c->setEnabled(enabled);
    return c;
}

} // namespace

TemplatePtr makeFloorCellTemplate(float gridNum) {
    TemplatePtr t = GameObject::createTemplate("cell");
    t->setTag(std::string(tags::kFloor));
    addPolygon(*t, scaled(diamond(iso::kStepX, iso::kStepY), gridNum), true);
    return t;
}

// The left and right wall cells have the same shape and differ in their tag. The right wall gets
// its opposite slant from the mirrored grid in makeStoreyTemplate, so the shape must not be
// mirrored here as well.
TemplatePtr makeWallCellTemplate(std::string_view tag, float gridNum) {
    TemplatePtr t = GameObject::createTemplate("cell");
    t->setTag(std::string(tag));
    addPolygon(*t, scaled(wallCell(1.0f), gridNum), true);
    return t;
}

TemplatePtr makeFloorEyeTemplate(float gridNum) {
    TemplatePtr t = GameObject::createTemplate("eye");
    t->setTag(std::string(tags::kFurniture));
    // Nearly the whole cell: a piece placed on the cell takes all of it, so no other piece's eye
    // finds the cell free anywhere inside it, and an eye never reaches into a neighbour's cell.
    addPolygon(*t, scaled(diamond(iso::kStepX * kEyeCover, iso::kStepY * kEyeCover), gridNum), false);
    return t;
}

TemplatePtr makeWallEyeTemplate() {
    TemplatePtr t = GameObject::createTemplate("eye");
    t->setTag(std::string(tags::kFurniture));
    // Scaled by 1 / 0.077 (about 13) and not by gridNum, so that a copy drawn at 0.077 covers 0.95
    // of a wall cell. The two numbers must change together.
    addPolygon(*t, scaled(wallCell(kEyeCover), 1.0f / 0.077f), false);
    return t;
}

// The same outline as the floor eye; the tag is what tells a carpet's eyes from those of other
// pieces.
TemplatePtr makeCarpetEyeTemplate(float gridNum) {
    TemplatePtr t = GameObject::createTemplate("eye");
    t->setTag(std::string(tags::kBlanket));
    addPolygon(*t, scaled(diamond(iso::kStepX * kEyeCover, iso::kStepY * kEyeCover), gridNum), false);
    return t;
}

// The placement object and the picture are siblings under the root. Mirroring or moving the root
// therefore carries both, while moving the placement object alone leaves the picture behind, which
// is why settleRestoredPiece copies the placement's local position to pic.
TemplatePtr makePieceTemplate(bool wall, const EyeTemplates& eyes, float gridNum) {
    TemplatePtr root = GameObject::createTemplate(wall ? "wall piece" : "piece");
    auto* furniture = root->addComponent<Furniture>();

    GameObject* placement = child(*root, "placement");
    auto* size = placement->addComponent<furnitureSize>();
    auto* drag = placement->addComponent<DragObject>();
    size->point = eyes.floor;
    size->pointWall = eyes.wall;
    size->pointBlanket = eyes.carpet;
    size->gridNum = gridNum;
    // With gridNum 8 the width is 2 * 0.72 * 8 = 11.52, the full span of the floor diamond, and
    // the height is 0.405 * 8 / 0.55, about 5.89.
    size->width = 2.0f * iso::kStepX * gridNum;
    size->height = iso::kStepY * gridNum / 0.55f;
    drag->m_furnitureSize = size;

    GameObject* tap = child(*placement, "tapCollider");
    tap->setTag(std::string(tags::kFurniture));
    tap->setLayer(layers::kFurniture);
    tap->addComponent<engine::physics::BoxCollider2D>(Vec2{1, 1});
    // A child of the placement object, so a light put here follows that object and not the
    // picture.
    GameObject* lightPos = child(*placement, "lightPos");

    GameObject* pic = child(*root, "pic");
    auto* animator = pic->addComponent<engine::Animator>();
    // A restored wall piece is mirrored by negating the x scale of this object and of the
    // placement object, not of the root. The layers and the mask must stay below it to turn with
    // the picture.
    GameObject* image = child(*pic, "image");
    engine::SpriteRenderer* layersOf[3];
    const drawing::Band band = wall ? drawing::Band::WallPiece : drawing::Band::FloorPiece;
    for (int i = 0; i < 3; ++i) {
        GameObject* layer = child(*image, i == 0 ? "sr" : "sr" + std::to_string(i));
        layersOf[i] = layer->addComponent<engine::SpriteRenderer>();
        // The layers take consecutive orders from the start of the band, so sr2 draws over sr1 and
        // sr1 over sr.
        layersOf[i]->setSortingOrder(drawing::bandOrder(band, 0, 0) + i);
    }
    if (wall) {
        GameObject* maskObject = child(*image, "mask");
        furniture->mask = maskObject->addComponent<engine::SpriteMask>();
        // Hangs on pic and not on image, so the mirroring of image does not reach it.
        GameObject* windowMask = child(*pic, "windowMask");
        auto* glow = windowMask->addComponent<engine::SpriteRenderer>();
        glow->setColor(engine::Color{1, 1, 1, 0.35f});
        windowMask->SetActive(false);
        size->windowMask = windowMask;
    }
    GameObject* pivot = child(*root, "picPivot");

    // Furniture and furnitureSize refer to each other. settleRestoredPiece goes from the first to
    // the second and on to imageTransform, furnitureCollider and pic; it skips those three when
    // they are null, so a link forgotten here shows up as a misplaced or unmirrored picture, not
    // as an error.
    furniture->m_furnitureSize = size;
    furniture->dragObject = drag;
    furniture->sr = layersOf[0];
    furniture->sr1 = layersOf[1];
    furniture->sr2 = layersOf[2];
    furniture->lightPos = lightPos;
    size->m_furniture = furniture;
    size->m_DragObject = drag;
    size->pic = pic;
    size->picAni = animator;
    size->imageTransform = image;
    size->furnitureCollider = tap;
    size->picPivot = pivot;
    size->spriteRenderer = layersOf[0];
    size->spriteRenderer1 = layersOf[1];
    size->spriteRenderer2 = layersOf[2];
    return root;
}

TemplatePtr makeLampLightTemplate() {
    TemplatePtr t = GameObject::createTemplate("lamp light");
    auto* light = t->addComponent<engine::Light2D>(engine::LightType::Point);
    light->setIntensity(0.9f);
    light->setRadii(0.4f, 4.0f);
    return t;
}

HouseTemplates makeHouseTemplates(float gridNum) {
    HouseTemplates t;
    t.gridNum = gridNum;
    t.floorCell = makeFloorCellTemplate(gridNum);
    t.leftWallCell = makeWallCellTemplate(tags::kWall, gridNum);
    t.rightWallCell = makeWallCellTemplate(tags::kRightWall, gridNum);
    // The eyes must exist before the pieces, because makePieceTemplate takes their pointers as
    // they are at the call. Both piece templates share these three eyes.
    t.eyes = {makeFloorEyeTemplate(gridNum), makeWallEyeTemplate(), makeCarpetEyeTemplate(gridNum)};
    t.floorPiece = makePieceTemplate(false, t.eyes, gridNum);
    t.wallPiece = makePieceTemplate(true, t.eyes, gridNum);
    t.lampLight = makeLampLightTemplate();
    return t;
}

TemplatePtr makeStoreyTemplate(const HouseTemplates& templates) {
    const float n = templates.gridNum;
    // With gridNum 8 the floor diamond reaches 5.76 to either side and 3.24 up and down from the
    // storey's origin.
    const float halfWidth = n * iso::kStepX, halfHeight = n * iso::kStepY;
    const float wallHeight = n * -iso::kWallRowStep.y; // as many rows as columns
    TemplatePtr storey = GameObject::createTemplate("storey");
    auto* manager = storey->addComponent<FloorManager>();

    GameObject* floorPart = child(*storey, "floor");
    GameObject* floorGridObject = child(*floorPart, "floorGrid");
    // The floor grid starts at the diamond's left corner.
    floorGridObject->transform().setLocalPosition({-halfWidth, 0, 0});
    auto* fg = floorGridObject->addComponent<floorGrid>();
    fg->point = templates.floorCell;
    fg->gridNum = n;
    fg->setIsoSteps();
    floorGridObject->addComponent<furnitureGrid>();
    manager->floorGrids.emplace_back(fg);

    GameObject* wallPart = child(*storey, "walls");
    const float wallTop = (2.0f * n - 0.5f) * iso::kStepY;
    // The left grid goes first, so it is entry 0 of wallGrids and the right grid is entry 1.
    for (bool right : {false, true}) {
        GameObject* g = child(*wallPart, right ? "rightWallGrid" : "leftWallGrid");
        g->transform().setLocalPosition({right ? halfWidth : -halfWidth, wallTop, 0});
        // Mirrored, the right grid's columns start at the right corner and rise towards the
        // middle, as the left grid's do from the left corner.
        if (right) g->transform().setLocalScale({-1, 1, 1});
        auto* wg = g->addComponent<wallGrid>();
        wg->point = right ? templates.rightWallCell : templates.leftWallCell;
        wg->gridNum = n;
        wg->setIsoSteps();
        manager->wallGrids.emplace_back(wg);
    }

    // The slots: the left wall, the right wall (its picture mirrored), two spare slots this room
    // has no surface for, the floor. Each picture is centred on its surface, as the art draws it.
    const Vec2 L{-halfWidth, 0}, T{0, halfHeight}, R{halfWidth, 0}, B{0, -halfHeight}, up{0, wallHeight};
    struct SlotShape {
        std::vector<Vec2> area; // empty: no surface
        Vec2 centre;
        bool mirrored;
    };
    // The place in this list is the slot number, and wallpapers are saved by storey and slot
    // number. With five slots to a storey, saved entry 9 is storey 1, slot 4: its floorboard.
    // Reordering these rows would put saved wallpapers on other surfaces.
    const std::vector<SlotShape> slots = {
        {{L, T, T + up, L + up}, (L + T) * 0.5f + up * 0.5f, false},
        {{T, R, R + up, T + up}, (T + R) * 0.5f + up * 0.5f, true},
        {{}, {}, false},
        {{}, {}, false},
        {{L, B, R, T}, {0, 0}, false},
    };
    GameObject* slotsPart = child(*storey, "slots");
    for (size_t k = 0; k < slots.size(); ++k) {
        bool floorSlot = k == 4;
        GameObject* slot = child(*slotsPart, "slot" + std::to_string(k));
        slot->setTag(std::string(floorSlot ? tags::kFloorBoard : tags::kWallpaper));
        slot->setLayer(layers::kWallpaper);
        // The slot itself stays at the storey's origin, so the area can be given in storey
        // coordinates; the picture is what moves to the centre. A spare slot gets no collider but
        // is otherwise built in full, which keeps the numbering without gaps.
        if (!slots[k].area.empty()) addPolygon(*slot, slots[k].area, true);
        auto* w = slot->addComponent<wallpaper>();
        GameObject* picture = child(*slot, "picture");
        picture->setLayer(layers::kWallpaper);
        picture->transform().setLocalPosition({slots[k].centre.x, slots[k].centre.y, 0});
        if (slots[k].mirrored) picture->transform().setLocalScale({-1, 1, 1});
        w->sr = picture->addComponent<engine::SpriteRenderer>();
        // A window's mask opens the wall it hangs on: the wallpaper shows outside masks only.
        if (!floorSlot) w->sr->setMaskInteraction(engine::SpriteMaskInteraction::VisibleOutsideMask);
        // Animation, video and highlight are children of the picture, so they share its centre
        // and, on the right wall, its mirroring.
        GameObject* animation = child(*picture, "animation");
        animation->addComponent<engine::SpriteRenderer>();
        animation->SetActive(false);
        w->spineAnimation = animation;
        GameObject* video = child(*picture, "video");
        w->videoPlayer = video->addComponent<engine::VideoPlayer>();
        video->addComponent<engine::VideoSpriteRenderer>();
        video->SetActive(false);
        GameObject* shadow = child(*picture, "highlight");
        shadow->addComponent<engine::SpriteRenderer>()->setColor(engine::Color{1, 1, 0.6f, 0.4f});
        shadow->SetActive(false);
        // Both lists grow once per slot, so the same index gives a slot and its highlight.
        manager->m_wallpapers.emplace_back(w);
        manager->wallpaperUIShadows.emplace_back(shadow);
    }

    GameObject* light = child(*storey, "light");
    // Two units above the diamond's top corner: y = 5.24 with gridNum 8.
    light->transform().setLocalPosition({0, halfHeight + 2.0f, 0});
    // A soft warm glow over the storey at night, so its room reads without a lamp; weak enough
    // that the night stays night (the walls keep about three quarters of their day brightness at
    // the glow's centre) and the lamps are what light the room.
    auto* l = light->addComponent<engine::Light2D>(engine::LightType::Point);
    l->setColor(engine::Color::rgba8(255, 226, 190));
    l->setRadii(1.5f, 8.5f);
    l->setIntensity(0.14f);
    light->SetActive(false);
    manager->m_light = light;
    return storey;
}

} // namespace game::house

/*
 * Builds pieces of furniture from their catalogue entries, keeps the lists of what stands in the
 * house and takes pieces down again. A build copies the floor or wall template, fills in pictures
 * and placement values, lists the placement component and returns the root, still editable.
 * Removal runs through removePiece, which clears the lists, the light and the selection before it
 * destroys the root; cleanFurnitures applies it to a whole storey, together with slot pictures and
 * records, then refreshes the panel and saves. Item counts combine placed records, slot names and
 * the inventory.
 */
#include "game/house/furniture/FurnitureManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/DataPersistenceManager.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/catalogue/PictureManager.h"
#include "game/house/furniture/DragObject.h"
#include "game/house/furniture/Furniture.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/hub/HouseHub.h"
#include "game/house/placement/HouseTags.h"
#include "game/house/placement/IsoGeometry.h"
#include "game/house/storeys/FloorManager.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/house/storeys/LightManager.h"
#include "game/house/storeys/VideoManager.h"
#include "game/house/storeys/wallpaper.h"

#include <algorithm>

namespace game {

namespace {

// Shows `sprite` on a layer at `at`, or hides the layer's object without one.
void showLayer(engine::SpriteRenderer* layer, engine::SpritePtr sprite, engine::Vec3 at) {
    if (!layer) return;
    layer->gameObject().SetActive(true);
    layer->setSprite(std::move(sprite));
    layer->transform().setLocalPosition(at);
}

void hideObject(engine::Component* c) {
    if (c) c->gameObject().SetActive(false);
}

// Compares addresses, so two pieces built from the same catalogue item count as different entries.
template <class T> bool contains(const std::vector<engine::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [&](const engine::Ref<T>& r) { return r.get() == item; });
}

// A lamp's light under its anchor, scaled to the catalogue's radius and registered switched off.
void addLampLight(engine::Scene& scene, const FurnitureItem& item, engine::GameObject& anchor,
                  const engine::GameObject& lightTemplate, LightManager* lights, furnitureSize& fs) {
    engine::GameObject* light = scene.Instantiate(lightTemplate, &anchor);
    // removePiece finds the light through this reference when it takes it off the light manager.
    fs.m_light = light;
    light->transform().setLocalPosition(item.lightOffset);
    // The light object is scaled to the catalogue's radius, and a light's radii follow its
    // object's scale: its own radii are those of a unit circle, so it lights r units.
    float r = item.pointLightOuterRadius;
    light->transform().setLocalScale({r, r, 1});
    if (auto* l = light->getComponent<engine::Light2D>()) {
        // The template's proportion of inner to outer radius is kept while the size comes from the
        // scale. A template with radii 2 and 4 gives a ratio of 0.5; with r = 6 the light then
        // reaches 3 units inside and 6 outside. An outer radius of 0 gives a ratio of 0, which
        // avoids the division.
        float ratio = l->outerRadius() > 0 ? l->innerRadius() / l->outerRadius() : 0;
        l->setColor(item.lightColor);
        l->setRadii(ratio, 1);
    }
    if (lights) lights->registerLight(*light);
    light->SetActive(false);
}

// The catalogue values the placement needs.
void copyCatalogueValues(const FurnitureItem& item, const Furniture& f, furnitureSize& fs) {
    fs.itemType = item.type0;
    fs.itemType1 = item.type1;
    fs.widthNum = item.width;
    fs.heightNum = item.height;
    fs.tableHeight = item.tableHeight;
    fs.offset = item.offset;
    fs.offset1 = item.offset1;
    fs.offset2 = item.offset2;
    fs.spriteRenderer = f.sr;
    fs.spriteRenderer1 = f.sr1;
    fs.spriteRenderer2 = f.sr2;
}

// The tap collider covers the main picture (or the footprint when its size is unknown) and is
// tagged as the piece's eyes are, so a tap on a carpet's picture selects a carpet.
void fitTapCollider(engine::Engine& engine, const FurnitureItem& item, const engine::SpritePtr& mainSprite,
                    bool wall, furnitureSize& fs) {
    engine::GameObject* tap = fs.furnitureCollider.get();
    if (!tap) return;
    // These three tags are the ones DragObject takes for a piece when a confirming tap lands on
    // something, so a collider with another tag would count as open floor there. The carpet test
    // comes first and wins over a link to a supporting piece.
    tap->setTag(std::string(fs.isCarpet()             ? tags::kBlanket
                            : fs.fartherFurnitureSize ? tags::kFurnitureOnTable
                                                      : tags::kFurniture));
    auto* box = tap->getComponent<engine::physics::BoxCollider2D>();
    if (!box) return;
    engine::Rect rect;
    auto* graphics = engine::Graphics::of(engine);
    if (mainSprite)
        rect =
            engine::spriteLocalRect(*mainSprite, graphics ? graphics->textureInfo() : nullptr, false, false);
    if (rect.width > 0 && rect.height > 0) {
        box->setSize({rect.width, rect.height});
        // The main picture is drawn at item.offset, so the same offset is added to the picture's
        // own centre. A rect from (-1, 0) to (3, 2) has its centre at (1, 1); with an offset of
        // (0.5, 1) the 4 by 2 box is centred at (1.5, 2).
        box->setOffset(item.offset.xy() + rect.center());
    } else if (wall) {
        box->setSize(
            {iso::wallFootprintWidth(item.width), iso::wallFootprintHeight(item.width, item.height)});
        box->setOffset({0, 0});
    } else {
        box->setSize({iso::floorFootprintWidth(item.width, item.height),
                      iso::floorFootprintHeight(item.width, item.height)});
        box->setOffset({0, 0});
    }
}

} // namespace

HouseHub* FurnitureManager::game() const {
    if (HouseHub* g = gm.get()) return g;
    return nullptr;
}

// Gives null for an empty name or when there is no picture manager, so callers have to cope with a
// missing picture.
engine::SpritePtr FurnitureManager::spriteNamed(std::string_view name) const {
    if (name.empty()) return nullptr;
    if (PictureManager* pictures = pictureManager.get()) return pictures->GetSprite(name);
    return nullptr;
}

void FurnitureManager::addSortLayer(SortLayerObject& element) {
    // Adding an element twice has no effect. The list takes any SortLayerObject, not just
    // furniture, which is why the searches below cast each entry before reading furniture fields.
    if (!contains(furnitureSizesOnFloor, &element)) furnitureSizesOnFloor.emplace_back(&element);
}

void FurnitureManager::showPictures(const FurnitureItem& item, Furniture& f,
                                    const engine::SpritePtr& mainSprite, bool wall) {
    // The same lift goes on each layer, so their depths relative to each other stay as the
    // catalogue has them: offsets with z 0 and -0.1 end up at 4 and 3.9.
    const engine::Vec3 lift{0, 0, 4};
    showLayer(f.sr.get(), mainSprite, item.offset + lift);
    if (!item.picName1.empty())
        showLayer(f.sr1.get(), spriteNamed(item.picName1), item.offset1 + lift);
    else
        hideObject(f.sr1.get());
    // The third picture feeds the sprite mask on a wall piece and an ordinary layer on a floor
    // piece. Whichever of the two is not used is switched off, as is the pair when the item names
    // no third picture, so nothing left in the template shows.
    if (item.picName2.empty()) {
        hideObject(f.sr2.get());
        hideObject(f.mask.get());
    } else if (wall) {
        if (auto* mask = f.mask.get()) {
            mask->gameObject().SetActive(true);
            mask->setSprite(spriteNamed(item.picName2));
            mask->transform().setLocalPosition(item.offset2 + lift);
        }
        hideObject(f.sr2.get());
    } else {
        showLayer(f.sr2.get(), spriteNamed(item.picName2), item.offset2 + lift);
        hideObject(f.mask.get());
    }
}

engine::GameObject* FurnitureManager::LoadFurniture(const std::string& m_name, int32_t m_floorID,
                                                    int32_t m_ID) {
    const FurnitureItem* item = FurnitureLibrary::returnFurnitureItem(m_name);
    if (!item) {
        log().warning("FurnitureManager: \"" + m_name +
                      "\" is not in the furniture catalogue; no piece is built");
        return nullptr;
    }
    if (item->type0 == furniture::kWallpaper || item->type0 == furniture::kFloorboard) {
        log().warning("FurnitureManager: \"" + m_name + "\" is a " + item->type0 +
                      ", shown in a storey's slot, not built as a piece");
        return nullptr;
    }
    const bool wall = item->type0 == furniture::kOnWall;
    const std::shared_ptr<engine::GameObject>& tmpl = wall ? furnitureOnWallTemplate : furnitureTemplate;
    if (!tmpl) {
        log().error(std::string("FurnitureManager: no ") + (wall ? "wall" : "floor") + " piece template; \"" +
                    m_name + "\" is not built");
        return nullptr;
    }

    // 1. The copy, under the furniture root, at the pointer.
    engine::Vec3 at{0, 0, 16};
    HouseHub* g = game();
    if (auto* camera = g ? g->mainCamera() : engine::Camera::main(engine())) {
        engine::Vec2 p = input().pointerPosition();
        engine::Vec3 w = camera->screenToWorldPoint({p.x, p.y, 0});
        at = {w.x, w.y, w.z + 16};
    }
    // The point worked out above is in world space, so it is set with setPosition after the copy
    // has its parent; as a local position it would be shifted by wherever the furniture root
    // stands.
    engine::GameObject* root = scene().Instantiate(*tmpl, floor.get());
    root->transform().setPosition(at);
    Furniture* f = root->getComponent<Furniture>();
    furnitureSize* fs = f ? f->m_furnitureSize.get() : nullptr;
    if (!fs) fs = root->getComponentInChildren<furnitureSize>(true);
    // Nothing has been listed or registered at this point, so destroying the copy undoes the whole
    // build.
    if (!f || !fs) {
        log().error("FurnitureManager: the piece template has no Furniture or furnitureSize; \"" + m_name +
                    "\" is not built");
        engine::Destroy(root);
        return nullptr;
    }
    root->setName(m_name);
    // removePiece returns the unit to the inventory under the placement object's name, so this
    // name must stay the catalogue key for as long as the piece exists.
    fs->gameObject().setName(m_name);
    fs->m_furniture = f;
    if (!fs->gm) fs->gm = gm;
    if (!fs->m_DragObject) fs->m_DragObject = f->dragObject;
    // A new piece starts out being edited: unless it is for the shop, its drag handler follows the
    // pointer only while this flag is set.
    fs->removable = true;
    if (g) g->dragObject = fs->m_DragObject;

    // 2. A lamp's light, registered switched off.
    if (item->isLamp()) {
        engine::GameObject* anchor = f->lightPos.get();
        if (g && g->lightTemplate && anchor)
            addLampLight(scene(), *item, *anchor, *g->lightTemplate, g->lightManager.get(), *fs);
        else
            log().warning("FurnitureManager: the lamp \"" + m_name +
                          "\" gets no light (no light template or anchor)");
    }

    // 3.-5. The sprite layers.
    const std::string& mainName = item->picName0.empty() ? m_name : item->picName0;
    engine::SpritePtr mainSprite = spriteNamed(mainName);
    showPictures(*item, *f, mainSprite, wall);

    // 6. The catalogue values the placement needs.
    copyCatalogueValues(*item, *f, *fs);

    // 7. The lists.
    if (wall) {
        // Storey and number are written to the placement component only together with its entry in
        // the list; the floor branch below does the same.
        if (!contains(furnitureSizesOnWall, fs)) {
            furnitureSizesOnWall.emplace_back(fs);
            fs->floorID = m_floorID;
            fs->ID = m_ID;
        }
    } else if (!contains(furnitureSizesOnFloor, static_cast<SortLayerObject*>(fs))) {
        furnitureSizesOnFloor.emplace_back(fs);
        fs->floorID = m_floorID;
        fs->ID = m_ID;
    }
    f->floorID = m_floorID;
    placed_.emplace_back(fs);

    // This comes after the catalogue values are copied and the piece is listed, so the eyes and
    // the tap collider are made for a piece that already has its size, type and storey.
    fs->createEyes();
    fitTapCollider(engine(), *item, mainSprite, wall, *fs);
    return root;
}

furnitureSize* FurnitureManager::returnFurnitureSize(int32_t ID) const {
    // Searches floor pieces only, so a wall piece is not found by its number. If a number occurs
    // twice, the entry listed first is returned; without a match the result is null.
    for (auto& e : furnitureSizesOnFloor)
        if (auto* fs = dynamic_cast<furnitureSize*>(e.get()); fs && fs->ID == ID) return fs;
    return nullptr;
}

int32_t FurnitureManager::nextFurnitureID() const {
    // Numbers start at 1, since an empty list leaves top at 0. With 3 and 7 in use the next is 8:
    // gaps are not filled. Elements that are not furniture count too, but wall pieces do not.
    int32_t top = 0;
    for (auto& e : furnitureSizesOnFloor)
        if (auto* s = e.get()) top = std::max(top, s->ID);
    return top + 1;
}

int32_t FurnitureManager::returnItemNumber(const std::string& m_name) const {
    // Adds up units wherever they are: two placed records, one slot name and three in the
    // inventory make 6. Without a hub the inventory share is left out.
    int32_t n = 0;
    for (auto& info : furnitureInfos)
        n += info.name == m_name ? 1 : 0;
    for (auto& w : wallpaperNames)
        n += w == m_name ? 1 : 0;
    if (HouseHub* g = game()) n += g->itemCount(m_name);
    return n;
}

bool FurnitureManager::checkItem(const std::string& itemName) const {
    // Looks in the same three places as returnItemNumber, but stops at the first hit.
    for (auto& info : furnitureInfos)
        if (info.name == itemName) return true;
    if (HouseHub* g = game())
        if (std::find(g->inventory.itemsData.begin(), g->inventory.itemsData.end(), itemName) !=
            g->inventory.itemsData.end())
            return true;
    return std::find(wallpaperNames.begin(), wallpaperNames.end(), itemName) != wallpaperNames.end();
}

void FurnitureManager::playHouseDIYAppearSound() {
    if (auto* source = audioSource.get(); source && houseDIYAppearSound)
        source->PlayOneShot(houseDIYAppearSound);
}

bool FurnitureManager::showInSlot(int storey, int slot, const std::string& key) {
    FloorsManager* floors = floorsManager.get();
    FloorManager* f = floors ? floors->storey(storey) : nullptr;
    wallpaper* w = f ? f->slot(slot) : nullptr;
    // False means only that the storey or the slot does not exist. A key with neither picture nor
    // clip is still handed to the slot and reported as shown.
    if (!w) return false;
    engine::SpritePtr sprite = spriteNamed(key);
    std::shared_ptr<const engine::VideoClip> video = videoManager ? videoManager->GetVideoClip(key) : nullptr;
    if (!sprite && !video)
        log().warning("FurnitureManager: no picture named \"" + key + "\" for slot " + std::to_string(slot) +
                      " of storey " + std::to_string(storey) + "; the slot keeps the name");
    w->show(key, std::move(sprite), std::move(video));
    return true;
}

void FurnitureManager::pruneLists() {
    // A reference can still resolve while its object is being destroyed, so an empty reference is
    // not the only sign of a dead entry; the component and its object are both asked.
    auto gone = [](const auto& r) { return !r || r->isDestroying() || r->gameObject().isDestroying(); };
    std::erase_if(furnitureSizesOnFloor, gone);
    std::erase_if(furnitureSizesOnWall, gone);
    std::erase_if(placed_, gone);
}

void FurnitureManager::removePiece(furnitureSize& piece, bool toInventory) {
    engine::Ref<furnitureSize> keep(&piece);
    // The pieces standing on it go first, found by their link (numbers can repeat between saves).
    std::vector<engine::Ref<furnitureSize>> onTop;
    // The pieces are gathered before any is removed, because each removePiece call erases from the
    // very list being walked here.
    for (auto& e : furnitureSizesOnFloor)
        if (auto* fs = dynamic_cast<furnitureSize*>(e.get());
            fs && fs != &piece && fs->fartherFurnitureSize.get() == &piece)
            onTop.emplace_back(fs);
    // The recursion clears a stack from the top: with a vase on a table, the vase leaves the lists
    // and returns its unit before the table does. toInventory holds for the whole stack.
    for (auto& top : onTop)
        if (furnitureSize* t = top.get()) removePiece(*t, toInventory);

    std::erase_if(furnitureSizesOnFloor,
                  [&](const engine::Ref<SortLayerObject>& r) { return r.get() == &piece; });
    std::erase_if(furnitureSizesOnWall,
                  [&](const engine::Ref<furnitureSize>& r) { return r.get() == &piece; });
    std::erase_if(furnitureSizesOnWallLeft,
                  [&](const engine::Ref<furnitureSize>& r) { return r.get() == &piece; });
    std::erase_if(furnitureSizesOnWallRight,
                  [&](const engine::Ref<furnitureSize>& r) { return r.get() == &piece; });
    std::erase_if(placed_, [&](const engine::Ref<furnitureSize>& r) { return r.get() == &piece; });
    HouseHub* g = game();
    if (engine::GameObject* light = piece.m_light.get())
        if (g && g->lightManager) g->lightManager->unregisterLight(light);
    // The unit is named by the piece's object, so it has to be handed back before the root is
    // destroyed at the end.
    if (g && toInventory) g->recieveItemBackground(piece.gameObject().name(), 1);
    if (g && g->chosenFurnitureSize.get() == &piece) g->chosenFurnitureSize.reset();
    if (engine::GameObject* r = keep ? piece.root() : nullptr) engine::Destroy(r);
}

void FurnitureManager::cleanFurnitures(int32_t floorID) {
    HouseHub* g = game();
    auto giveBack = [&](const std::string& name) {
        if (g && !name.empty()) g->recieveItemBackground(name, 1);
    };

    // The storey's slot pictures, as the slots show them now.
    FloorsManager* floors = floorsManager.get();
    FloorManager* storey = floors ? floors->storey(floorID) : nullptr;
    for (int k = 0; k < FloorManager::kSlotsPerStorey; ++k) {
        // The names of all storeys lie in one flat list, storey after storey: with N slots per
        // storey, slot 1 of storey 2 is at 2N + 1.
        size_t index = size_t(floorID) * FloorManager::kSlotsPerStorey + size_t(k);
        if (wallpaper* w = storey ? storey->slot(k) : nullptr) {
            if (!w->isEmpty()) {
                // The key is read before clear() empties the slot; the other way round there would
                // be no name left to return.
                giveBack(w->currentKey());
                w->clear();
            }
        } else if (!storey && !restored_ && index < wallpaperNames.size()) {
            // Before the restore the saved keys are all there is (after it, the kept tail below).
            giveBack(wallpaperNames[index]);
        }
        // The entry is blanked and not erased, since erasing would move the names of later storeys
        // to wrong positions.
        if (index < wallpaperNames.size()) wallpaperNames[index].clear();
    }
    // The first member is a flat slot index, so whole-number division gives its storey: with N
    // slots per storey, 2N up to 3N - 1 all give 2. Blanking the key afterwards keeps a second
    // call from returning the unit again.
    for (auto& kept : keptWallpaperTail_)
        if (kept.first / FloorManager::kSlotsPerStorey == size_t(floorID) && !kept.second.empty()) {
            giveBack(kept.second);
            kept.second.clear();
        }

    // Its pieces; the pieces on its tables carry the table's storey and go with them.
    pruneLists();
    // The storey's pieces are copied out first, as removePiece changes both lists while the loop
    // below runs.
    std::vector<engine::Ref<furnitureSize>> doomed;
    for (auto& e : furnitureSizesOnFloor)
        if (auto* fs = dynamic_cast<furnitureSize*>(e.get()); fs && fs->floorID == floorID)
            doomed.emplace_back(fs);
    for (auto& e : furnitureSizesOnWall)
        if (e && e->floorID == floorID) doomed.emplace_back(e);
    for (auto& d : doomed) {
        furnitureSize* fs = d.get();
        // Removing a table also removes what stands on it, yet those pieces may still be in
        // doomed. A vase taken down with its table is no longer listed, so it is skipped and its
        // unit is not returned twice.
        bool stillListed = fs && (contains(furnitureSizesOnFloor, static_cast<SortLayerObject*>(fs)) ||
                                  contains(furnitureSizesOnWall, fs));
        if (stillListed) removePiece(*fs, true);
    }

    // Its records, and the records kept for keys the catalogue lacks (their units come back).
    std::erase_if(furnitureInfos, [&](const FurnitureInfo& info) { return info.floorID == floorID; });
    // The units are returned before the records are erased, because the records are what names
    // them.
    for (auto& kept : kept_)
        if (kept.floorID == floorID) giveBack(kept.name);
    std::erase_if(kept_, [&](const FurnitureInfo& info) { return info.floorID == floorID; });

    // Both calls wait until the storey is empty, so the panel is rebuilt once with all returned
    // units and the save holds the final state.
    reloadPanel();
    saveGame();
}

void FurnitureManager::reloadPanel() {
    if (HouseHub* g = game(); g && g->reloadFurnitureButtons) g->reloadFurnitureButtons();
}

void FurnitureManager::saveGame() {
    HouseHub* g = game();
    // The hub's persistence manager is preferred; the shared instance is used when there is no hub
    // or the hub has none.
    DataPersistenceManager* persistence = g ? g->dataPersistenceManager.get() : nullptr;
    if (!persistence) persistence = DataPersistenceManager::Instance();
    if (persistence)
        persistence->SaveGame();
    else
        log().warning("FurnitureManager: no persistence manager; the emptied storey is not saved");
}

void FurnitureManager::LayerSortDelay() {
    // The sort itself runs at once. Only catAppear is put off, by 0.01, so it finds the drawing
    // order already settled.
    layerSort();
    Invoke([this] { catAppear(); }, 0.01f);
    reloadPanel();
}

void FurnitureManager::catAppear() {
    if (onCatAppear) onCatAppear();
}

void FurnitureManager::remapRefs(const engine::RefRemap& map) {
    map.apply(gm);
    map.apply(videoManager);
    map.apply(floor);
    map.apply(pictureManager);
    map.apply(floorsManager);
    map.apply(audioSource);
    for (auto& r : furnitureSizesOnFloor)
        map.apply(r);
    for (auto& r : furnitureSizesOnWall)
        map.apply(r);
}

} // namespace game

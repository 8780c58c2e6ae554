// Saving the house into the save record and rebuilding it from there (FurnitureManager.h has
// the order of both).
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "game/core/GameData.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/furniture/Furniture.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/hub/HouseHub.h"
#include "game/house/storeys/FloorManager.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/house/storeys/wallpaper.h"

#include <algorithm>
#include <set>

namespace game {

namespace {

constexpr float kSavedZ = -4;

// The record of a floor piece or carpet: the placement object's position in the root's parent
// (the furniture root, or the picture of the table the piece stands on).
FurnitureInfo floorRecord(const furnitureSize& fs, int32_t id, int32_t fartherID) {
    const engine::GameObject* root = fs.root();
    engine::Vec3 r = root ? root->transform().localPosition() : engine::Vec3{};
    float s = root ? root->transform().localScale().x : 1;
    engine::Vec3 l = fs.transform().localPosition();
    float x = s < 0 ? r.x - l.x : l.x + r.x;
    return FurnitureInfo(fs.gameObject().name(), {x, l.y + r.y, kSavedZ}, false, id, s < 0, fs.floorID,
                         fartherID);
}

FurnitureInfo wallRecord(const furnitureSize& fs, int32_t id) {
    const engine::GameObject* root = fs.root();
    engine::Vec3 r = root ? root->transform().localPosition() : engine::Vec3{};
    engine::Vec3 l = fs.transform().localPosition();
    return FurnitureInfo(fs.gameObject().name(), {l.x + r.x, l.y + r.y, kSavedZ}, false, id,
                         fs.transform().localScale().x < 0, fs.floorID, fs.fartherID);
}

bool isSlotType(const FurnitureItem& item) {
    return item.type0 == furniture::kWallpaper || item.type0 == furniture::kFloorboard;
}

} // namespace

void FurnitureManager::LoadData(GameData& data) {
    furnitureInfos = data.furnitureInfos.value_or(std::vector<FurnitureInfo>{});
    wallpaperNamesLoaded_ = data.wallpaperNames.has_value();
    wallpaperNames = data.wallpaperNames.value_or(std::vector<std::string>{});
    shitPicBooks = data.shitPicBooks.value_or(std::vector<int32_t>{});
    loadedInfos_ = furnitureInfos;
    loadedWallpaperNames_ = wallpaperNames;
}

void FurnitureManager::SaveData(GameData& data) {
    if (restored_) {
        SaveFurniturePosition();
        data.furnitureInfos = furnitureInfos;
        data.wallpaperNames = wallpaperNames;
    } else {
        // The house is not rebuilt yet (pictures still loading, or they failed): what the scene
        // holds is not the player's house, so the loaded records go back as they came.
        data.furnitureInfos = loadedInfos_;
        if (wallpaperNamesLoaded_)
            data.wallpaperNames = loadedWallpaperNames_;
        else
            data.wallpaperNames.reset();
    }
    if (HouseHub* g = gm.get()) {
        data.itemsData = g->inventory.itemsData;
        data.itemsNum = g->inventory.itemsNum;
    }
}

void FurnitureManager::SaveFurniturePosition() {
    pruneLists();

    // 1. Slot contents, storey by storey.
    std::vector<std::string> names;
    if (FloorsManager* floors = floorsManager.get())
        for (int s = 0; s < floors->storeyCount(); ++s) {
            FloorManager* storey = floors->storey(s);
            for (int k = 0; k < FloorManager::kSlotsPerStorey; ++k) {
                wallpaper* w = storey ? storey->slot(k) : nullptr;
                names.push_back(w ? w->currentKey() : std::string());
            }
        }
    for (auto& [index, key] : keptWallpaperTail_) {
        if (index < names.size()) continue; // that storey exists now and its slots speak for it
        names.resize(index, std::string());
        names.push_back(key);
    }

    // 2. Floor pieces and carpets standing on no table.
    std::vector<FurnitureInfo> infos;
    int32_t next = 1;
    std::set<const furnitureSize*> numbered;
    std::vector<furnitureSize*> onTables;
    // The floor pieces in the order they were placed (see placed_); pieces someone put on the
    // floor list without building them here come after, in list order.
    std::vector<furnitureSize*> floorPieces;
    std::set<const furnitureSize*> onFloorList;
    for (auto& e : furnitureSizesOnFloor)
        if (auto* fs = dynamic_cast<furnitureSize*>(e.get()); fs && !fs->isCat()) onFloorList.insert(fs);
    for (auto& p : placed_)
        if (furnitureSize* fs = p.get(); fs && onFloorList.erase(fs)) floorPieces.push_back(fs);
    for (auto& e : furnitureSizesOnFloor)
        if (auto* fs = dynamic_cast<furnitureSize*>(e.get()); fs && onFloorList.erase(fs))
            floorPieces.push_back(fs);
    for (furnitureSize* fs : floorPieces) {
        if (fs->fartherFurnitureSize) {
            onTables.push_back(fs);
            continue;
        }
        fs->ID = next;
        // An unlinked piece carries no table number: a stale one could name another table later.
        infos.push_back(floorRecord(*fs, next, 0));
        numbered.insert(fs);
        ++next;
    }
    // 3. Pieces on tables, after their tables, relative to the table's picture.
    for (furnitureSize* fs : onTables) {
        furnitureSize* table = fs->fartherFurnitureSize.get();
        int32_t tableID = table && numbered.count(table) ? table->ID : 0;
        fs->ID = next;
        fs->fartherID = tableID;
        infos.push_back(floorRecord(*fs, next, tableID));
        ++next;
    }
    // 4. Wall pieces.
    int32_t k = 0;
    for (auto& e : furnitureSizesOnWall)
        if (furnitureSize* fs = e.get()) infos.push_back(wallRecord(*fs, next + k++));
    next += k;
    // 5. Records whose key the catalogue lacks, as they came (renumbered so numbers stay unique).
    for (FurnitureInfo info : kept_) {
        info.id = next++;
        infos.push_back(std::move(info));
    }
    furnitureInfos = std::move(infos);
    wallpaperNames = std::move(names);
}

void FurnitureManager::LoadFurniturePosition() {
    if (restored_) {
        log().warning("FurnitureManager: the house is already rebuilt; the second rebuild is skipped");
        return;
    }
    HouseHub* g = gm.get();
    if (!g) log().error("FurnitureManager: no game manager; the pieces are rebuilt without the inventory");
    std::vector<FurnitureInfo> unplaceable = growStoreysForSavedPieces();
    refillInventory(g, unplaceable);
    restoreWallpapers();
    restorePieces(g);
    relinkPiecesOnTables();
    restored_ = true;

    // 6. The drawing order, once the rebuilt pieces have settled in.
    Invoke([this] { LayerSortDelay(); }, 0.01f);
}

// 1. The storey that level 7 brought, and every storey the saved pieces stand on: a house
//    grown by play (or edited) must not show its upper pieces floating over the roof. Returns
//    the records of storeys no house can have (taken out of furnitureInfos).
std::vector<FurnitureInfo> FurnitureManager::growStoreysForSavedPieces() {
    FloorsManager* floors = floorsManager.get();
    if (floors && currentLevel && currentLevel() >= 7 && floors->storeyCount() <= 2) floors->createFloor();
    std::vector<FurnitureInfo> unplaceable;
    std::erase_if(furnitureInfos, [&](const FurnitureInfo& info) {
        bool outside = info.floorID < 0 || info.floorID >= kMaxRestoredStoreys;
        if (outside) unplaceable.push_back(info);
        return outside;
    });
    if (floors) {
        int32_t needed = 0;
        for (const FurnitureInfo& info : furnitureInfos)
            needed = std::max(needed, info.floorID + 1);
        floors->ensureStoreys(needed);
    }
    return unplaceable;
}

// 2. Every saved piece enters the inventory; placing it takes it back out below. Those that
//    stand on no storey the house can have stay there.
void FurnitureManager::refillInventory(HouseHub* g, const std::vector<FurnitureInfo>& unplaceable) {
    for (const FurnitureInfo& info : unplaceable) {
        log().warning("FurnitureManager: the saved piece \"" + info.name + "\" stands on storey " +
                      std::to_string(info.floorID) + ", which no house has (storeys 0 to " +
                      std::to_string(kMaxRestoredStoreys - 1) + "); it goes back to the inventory");
        if (g) g->recieveItemBackground(info.name, 1);
    }
    if (!g) return;
    for (auto& info : furnitureInfos)
        g->recieveItemBackground(info.name, 1);
    if (litterPictureName)
        for (int32_t index : shitPicBooks)
            if (std::optional<std::string> name = litterPictureName(index); name && !name->empty())
                if (g->itemCount(*name) == 0) g->recieveItemBackground(*name, 1);
}

// 3. Wallpapers and floorboards.
void FurnitureManager::restoreWallpapers() {
    keptWallpaperTail_.clear();
    if (!wallpaperNamesLoaded_) return;
    FloorsManager* floors = floorsManager.get();
    int storeys = floors ? floors->storeyCount() : 0;
    for (size_t i = 0; i < wallpaperNames.size(); ++i) {
        const std::string& key = wallpaperNames[i];
        int s = int(i / FloorManager::kSlotsPerStorey), k = int(i % FloorManager::kSlotsPerStorey);
        if (s < storeys) {
            if (!key.empty()) showInSlot(s, k, key);
        } else if (!key.empty()) {
            keptWallpaperTail_.emplace_back(i, key);
        }
    }
    if (!keptWallpaperTail_.empty())
        log().warning(
            "FurnitureManager: " + std::to_string(keptWallpaperTail_.size()) +
            " wallpaper entries belong to storeys the house does not have; they are kept for later");
}

// 4. The pieces.
void FurnitureManager::restorePieces(HouseHub* g) {
    kept_.clear();
    for (const FurnitureInfo& info : furnitureInfos) {
        const FurnitureItem* item = FurnitureLibrary::returnFurnitureItem(info.name);
        engine::GameObject* root =
            item && !isSlotType(*item) ? LoadFurniture(info.name, info.floorID, info.id) : nullptr;
        if (g) g->loseItemBackground(info.name, 1);
        if (!root) {
            log().warning("FurnitureManager: the saved piece \"" + info.name +
                          "\" cannot be built (not a piece of the furniture catalogue); its record is kept");
            kept_.push_back(info);
            continue;
        }
        settleRestoredPiece(*root, info);
    }
}

// A rebuilt piece where its record says, mirrored as saved, settled (not being moved).
void FurnitureManager::settleRestoredPiece(engine::GameObject& root, const FurnitureInfo& info) {
    Furniture* f = root.getComponent<Furniture>();
    furnitureSize* fs = f ? f->m_furnitureSize.get() : root.getComponentInChildren<furnitureSize>(true);
    if (fs->isWallPiece()) {
        if (info.flip) {
            engine::Vec3 s = fs->transform().localScale();
            fs->transform().setLocalScale({-s.x, s.y, s.z});
            if (engine::GameObject* image = fs->imageTransform.get()) {
                engine::Vec3 is = image->transform().localScale();
                image->transform().setLocalScale({-is.x, is.y, is.z});
            }
        }
    } else {
        fs->fartherID = info.fartherID;
        root.transform().setLocalScale({info.flip ? -1.0f : 1.0f, 1, 1});
    }
    root.transform().setLocalPosition(info.furniturePosition);
    if (f) f->loaded = true;
    fs->removable = false;
    fs->setEyeCollidersEnabled(true);
    if (engine::GameObject* tap = fs->furnitureCollider.get()) tap->SetActive(true);
    if (engine::GameObject* p = fs->pic.get())
        p->transform().setLocalPosition(fs->transform().localPosition());
}

// 5. Pieces on tables go under their table's picture, keeping their saved local values
// (mirror included, so a piece on a mirrored table shows as it was placed, save after save).
void FurnitureManager::relinkPiecesOnTables() {
    for (auto& e : furnitureSizesOnFloor) {
        auto* fs = dynamic_cast<furnitureSize*>(e.get());
        if (!fs || fs->fartherID <= 0) continue;
        engine::GameObject* root = fs->root();
        engine::Vec3 at = root ? root->transform().localPosition() : engine::Vec3{};
        furnitureSize* table = returnFurnitureSize(fs->fartherID);
        if (fs->standsOnTables() && table && table != fs && table->isTableLike()) {
            fs->linkToTable(*table, false);
        } else {
            log().warning("FurnitureManager: the table " + std::to_string(fs->fartherID) + " of \"" +
                          fs->gameObject().name() + "\" is not in the house; it goes back to the floor");
            fs->fartherID = 0;
            fs->fartherFurnitureSize.reset();
            fs->resetLayerPositions();
        }
        if (root) root->transform().setLocalPosition(at);
    }
}

} // namespace game

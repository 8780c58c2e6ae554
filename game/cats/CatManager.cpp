/*
 * Builds one cat object for each roster name, keeps the roster in step with the save record and
 * decides when the cats show. LoadData and addCat both go through buildCat, which appends one
 * entry to cats per call, so an index in cats points to the same cat as in catNames. The furniture
 * manager's callback, the fallback timer, Start and showCats all lead to catAppear, which does
 * nothing while hidden_ is set. Drawing and arriving are separate steps: returnCatName takes a
 * name out of the drawable lists, and addCat puts a name into the roster.
 */
#include "game/cats/CatManager.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/base/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/cats/CatController.h"
#include "game/cats/CatNames.h"
#include "game/cats/CatStoreys.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/hub/HouseHub.h"
#include "game/house/storeys/FloorManager.h"
#include "game/house/storeys/FloorsManager.h"

#include <algorithm>

namespace game {

CatManager::CatManager()
    : catNameList(catnames::initialNames())
    , catNameRates(catnames::initialRates()) {}

FurnitureManager* CatManager::furniture() const {
    if (FurnitureManager* f = furnitureManager.get()) return f;
    return scene().findObjectOfType<FurnitureManager>(true);
}

HouseHub* CatManager::gameManager() {
    if (!gm_)
        if (engine::Camera* cam = engine::Camera::main(scene()))
            gm_ = cam->gameObject().getComponent<HouseHub>();
    return gm_.get();
}

void CatManager::Start() {
    hookIntoFurniture();
    FurnitureManager* fm = furniture();
    // A house rebuilt before this point may have made its onCatAppear call with no handler set, so
    // restored() is asked as well; with no furniture manager there is no rebuild to wait for.
    if (!fm || fm->restored()) {
        catAppear();
        return;
    }
    if (appearFallbackSeconds > 0)
        Invoke(
            [this] {
                // The timer is not cancelled when the cats come out earlier, so it checks the
                // flags itself.
                if (catsShown_ || hidden_) return;
                log().warning("CatManager: the house was not rebuilt within " +
                              std::to_string(appearFallbackSeconds) + " s; the cats come out anyway");
                catAppear();
            },
            appearFallbackSeconds, /*unscaled=*/true);
}

void CatManager::hookIntoFurniture() {
    FurnitureManager* fm = furniture();
    if (!fm) return;
    if (!furnitureManager) furnitureManager = fm;
    if (fm->onCatAppear) return; // the scene wired it already
    engine::Ref<CatManager> self(this);
    fm->onCatAppear = [self] {
        if (CatManager* m = self.get()) m->catAppear();
    };
}

// Cats are built only while the list of them is empty. The roster is written back at the end, so
// the record loses its empty names and a new game's record gains the first cat.
void CatManager::LoadData(GameData& data) {
    // 1.
    if (!data.catNames) data.catNames.emplace();
    catNames = *data.catNames;
    // 2.
    if (!cats.empty()) return;
    // A name the roster cannot use ("" from a damaged file) is left out with a note; it would
    // only take a storey place from the cats after it.
    size_t before = catNames.size();
    std::erase_if(catNames, [](const std::string& n) { return n.empty(); });
    if (catNames.size() != before)
        log().warning("CatManager: " + std::to_string(before - catNames.size()) +
                      " empty cat names in the saved roster are left out");
    if (!catNames.empty()) {
        // 3.
        for (size_t i = 0; i < catNames.size(); ++i) {
            buildCat(catNames[i], int(i), /*nameAfterCat=*/true);
            catnames::removeName(catNameList, catNameRates, catNames[i]);
        }
    } else {
        // 4.
        std::string first(catnames::kFirstCat);
        buildCat(first, 0, /*nameAfterCat=*/false);
        catNames.push_back(first);
    }
    *data.catNames = catNames;
    loaded_ = true;
}

void CatManager::SaveData(GameData& data) {
    data.catNames = catNames;
}

engine::GameObject* CatManager::buildCat(const std::string& name, int position, bool nameAfterCat) {
    if (!catTemplate) {
        log().error("CatManager: no cat template; the cat \"" + name + "\" is not built");
        // An empty entry holds the place, so later cats keep the same index here as in catNames;
        // catAppear, hideCats and cat() all test for it.
        cats.emplace_back();
        return nullptr;
    }
    engine::GameObject* cat = scene().Instantiate(*catTemplate, catRoot.get());
    if (nameAfterCat) cat->setName(name);
    CatController* controller = cat->getComponent<CatController>();
    if (!controller) controller = cat->getComponentInChildren<CatController>(true);
    engine::SkeletonAnimation* front = controller ? controller->skeletonAnimationFront.get() : nullptr;
    if (!front) front = cat->getComponentInChildren<engine::SkeletonAnimation>(true);
    if (front) {
        const engine::SkeletonData* data = front->skeletonData();
        if (data && data->hasSkin(name)) {
            front->setStartingSkin(name); // a copy that has not woken yet applies it then
            front->SetSkin(name);
        } else {
            log().warning("CatManager: the cat skeleton has no skin \"" + name +
                          "\"; the cat keeps its coat");
        }
    }
    int storey = catstoreys::storeyOfCat(position);
    if (controller) {
        controller->catName = name;
        controller->floorID = storey;
        controller->catManager = this;
        controller->floorsManager = floorsManager;
        controller->furnitureManager = furniture();
        controller->catRoot = catRoot;
        if (!controller->gm) controller->gm = gameManager();
        // The storey itself when it exists; otherwise the cat finds it when it places itself.
        controller->floorManager = floorsManager ? floorsManager->storey(storey) : nullptr;
    } else {
        log().error("CatManager: the cat template has no CatController; \"" + name + "\" will not move");
    }
    cats.emplace_back(cat);
    // Comes last because activation makes the cat place itself, which needs the storey and
    // managers set above. A cat built before the others are out stays inactive until catAppear;
    // one added while they are out shows at once.
    cat->SetActive(catsShown_ && !hidden_);
    return cat;
}

std::optional<std::string> CatManager::returnCatName() {
    auto name = catnames::drawName(catNameList, catNameRates, random());
    if (!name) log().info("CatManager: every cat name has been given; no new cat comes");
    return name;
}

// The roster size is the position the next cat will get. With 3 cats and one storey, 3 / 3 = 1 is
// not below 1, so the answer is true; without a floors manager it is false.
bool CatManager::nextCatNeedsNewStorey() const {
    FloorsManager* house = floorsManager.get();
    return house && catstoreys::storeyOfCat(int(catNames.size())) >= house->storeyCount();
}

engine::GameObject* CatManager::addCat(const std::string& name) {
    if (name.empty()) {
        log().warning("CatManager: addCat without a name; no cat is added");
        return nullptr;
    }
    if (std::find(catNames.begin(), catNames.end(), name) != catNames.end()) {
        log().warning("CatManager: \"" + name + "\" already lives in the house; no second cat of that name");
        return nullptr;
    }
    int position = int(catNames.size());
    int storey = catstoreys::storeyOfCat(position);
    // The storey is made before buildCat looks it up for the controller. For position 3 in a
    // one-storey house, storey is 1 and ensureStoreys(2) is called.
    if (FloorsManager* house = floorsManager.get(); house && storey >= house->storeyCount()) {
        int had = house->storeyCount();
        if (house->floorTemplate && storey < catstoreys::kMaxStoreys) house->ensureStoreys(storey + 1);
        // Counts the growth that really happened, so a request that adds nothing counts 0.
        newStoreys_ += house->storeyCount() - had;
        if (house->storeyCount() <= storey)
            log().warning("CatManager: the house cannot add storey " + std::to_string(storey) + " for \"" +
                          name + "\"; the cat stays on the top storey until it exists");
    }
    // 1.
    catNames.push_back(name);
    // A name from returnCatName has already left the lists and this finds nothing; a name that
    // came another way must leave them here, or a later draw could return it.
    catnames::removeName(catNameList, catNameRates, name);
    // 2.-4.
    engine::GameObject* cat = buildCat(name, position, /*nameAfterCat=*/false);
    mirrorRoster();
    return cat;
}

void CatManager::mirrorRoster() const {
    // The record's roster follows at once, so panels reading the record see the new cat.
    if (DataPersistenceManager* dpm = DataPersistenceManager::Instance())
        if (GameData* d = dpm->GetGameData()) d->catNames = catNames;
}

void CatManager::catAppear() {
    if (hidden_) return;
    catsShown_ = true;
    for (auto& c : cats)
        if (engine::GameObject* cat = c.get()) cat->SetActive(true);
}

void CatManager::hideCats() {
    hidden_ = true;
    for (auto& c : cats)
        if (engine::GameObject* cat = c.get()) cat->SetActive(false);
}

void CatManager::showCats() {
    // Must be cleared first, since catAppear returns at once while it is set. A catAppear call
    // turned away while the cats were hidden is made good here.
    hidden_ = false;
    catAppear();
}

CatController* CatManager::cat(size_t index) const {
    if (index >= cats.size()) return nullptr;
    engine::GameObject* o = cats[index].get();
    return o ? o->getComponent<CatController>() : nullptr;
}

// The first record with that nameCN wins. The result points into the save record itself, so a
// write through it changes the record, and it should not be kept across a change to that list.
CatInfo* CatManager::recordOf(const std::string& name) {
    if (name.empty()) return nullptr;
    DataPersistenceManager* dpm = DataPersistenceManager::Instance();
    GameData* d = dpm ? dpm->GetGameData() : nullptr;
    if (!d || !d->catInfos) return nullptr;
    for (auto& info : *d->catInfos)
        if (info.nameCN == name) return &info;
    return nullptr;
}

// Redirects the Refs this class holds; a new Ref member needs its own line here.
void CatManager::remapRefs(const engine::RefRemap& map) {
    for (auto& c : cats)
        map.apply(c);
    map.apply(floorsManager);
    map.apply(furnitureManager);
    map.apply(catRoot);
    map.apply(gm_);
}

} // namespace game

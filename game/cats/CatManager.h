// The cats of the house: the roster of their names (saved as `catNames`), one cat object per
// name built from the cat template, the first cat of a new game, and the cats that level-ups
// bring (a name drawn by weighted chance, CatNames.h). It takes part in saving.
//
// Loading (LoadData), once per scene (a second load builds no second set of cats):
//   1. the roster becomes the record's list
//   2. for each name, position i: a copy of the template under catRoot, named after the cat,
//      wearing the skin of that name, living on storey i / 3 (CatStoreys.h); its name leaves the
//      drawable names, so a saved roster never draws a name twice
//   3. an empty roster (a new game): one cat, "大招", on storey 0; this copy keeps the template's
//      object name
// The copies are built inactive and come out together (catAppear) once the furniture manager has
// rebuilt the house, because a cat places itself, and looks for furniture to sit on, when it
// first becomes active. A scene without a furniture manager shows them at once.
//
// A cat never lives on a storey that does not exist: the floors manager makes the storeys the
// roster needs during the same load, and a cat that still finds its storey missing when it
// places itself asks for it again, then settles on the highest storey there is (with a
// warning). Nothing here throws, so one odd roster never stops the load of the rest.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/IDataPersistence.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class CatController;
class FloorsManager;
class FurnitureManager;
class HouseHub;
struct CatInfo;
struct GameData;

class CatManager final : public engine::Component, public IDataPersistence {
    ENGINE_COMPONENT(CatManager)
public:
    // --- roster
    std::vector<engine::Ref<engine::GameObject>> cats; // in the order of catNames
    std::vector<std::string> catNames;                 // the cats' names (skin names), in the order they came

    // --- scene settings
    engine::Ref<FloorsManager> floorsManager;
    engine::Ref<FurnitureManager> furnitureManager;  // whose floor list the cats join; found when unset
    std::shared_ptr<engine::GameObject> catTemplate; // carries CatController (CatTemplate.h builds one)
    engine::Ref<engine::GameObject> catRoot;         // parent of every cat object
    // Seconds (unscaled) after which the cats come out even if the house was never rebuilt (the
    // furniture pictures failed to arrive): a house must not stay without its cats.
    float appearFallbackSeconds = 10;

    // --- names that can still be drawn, with their weights at the same positions
    std::vector<std::string> catNameList;
    std::vector<int32_t> catNameRates;

    CatManager();

    void Start() override;
    void remapRefs(const engine::RefRemap& map) override;

    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;

    // Draws the next new cat's name and removes it from the drawable names; nothing once every
    // name has been given (the level-up then shows the level alone and adds no cat).
    std::optional<std::string> returnCatName();

    // Adds a cat named `name` to the house and returns its object. An empty name or one already
    // in the roster is refused with a warning (null). When the new cat needs a storey the house
    // lacks, the floors manager adds it first (newStoreys() tells the level display to show it).
    engine::GameObject* addCat(const std::string& name);

    // Whether the next cat to come needs a storey the house does not have yet.
    bool nextCatNeedsNewStorey() const;
    // Storeys this manager has asked the floors manager to add so far.
    int newStoreys() const { return newStoreys_; }

    // Shows every cat (the furniture manager calls it once the house is rebuilt). A cat shown
    // for the first time places itself.
    void catAppear();
    // Decoration mode hides the cats and shows them again.
    void hideCats();
    void showCats();
    bool catsShown() const { return catsShown_ && !hidden_; }

    // The cat of roster position `index`, or null.
    CatController* cat(size_t index) const;

    // The descriptive record of the cat named `name` (its nameCN) in the current save record, or
    // null (feeding is then off for that cat).
    static CatInfo* recordOf(const std::string& name);

private:
    engine::GameObject* buildCat(const std::string& name, int position, bool nameAfterCat);
    FurnitureManager* furniture() const;
    HouseHub* gameManager();
    void hookIntoFurniture();
    void mirrorRoster() const;

    bool loaded_ = false;
    bool catsShown_ = false; // they came out (the house was rebuilt)
    bool hidden_ = false;    // decoration mode hides them
    int newStoreys_ = 0;
    engine::Ref<HouseHub> gm_; // looked up once for all cats (a walk of the whole scene)
};

} // namespace game

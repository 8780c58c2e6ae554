/*
 * Keeps a list of cat avatars in step with the roster and shows the chosen cat's record beside it.
 * Open stops time, finds the records, calls build when needed and ends in showCat; avatar clicks
 * enter showCat too. The roster position is the shared key: it indexes avatars_, is kept in
 * chosen_ and picks the cat in CatManager. Avatars hold raw pointers into catInfos, so that vector
 * must not reallocate while they are in use. Feed passes the chosen cat to the feeding panel,
 * while Play and Close shut that panel before time runs again.
 */
#include "game/cats/care/CatInfosController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/cats/CatController.h"
#include "game/cats/CatManager.h"
#include "game/cats/CatStoreys.h"
#include "game/cats/care/CatAvatarController.h"
#include "game/cats/care/FeedingController.h"
#include "game/cats/care/NeedsBars.h"
#include "game/cats/care/PanelCatSkeleton.h"
#include "game/core/CatInfo.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"

namespace game {

namespace {

// Prefers the component on the given object and falls back to the global instance, so the panel
// also works with the scene setting left empty.
DataPersistenceManager* persistence(const engine::Ref<engine::GameObject>& holder) {
    if (engine::GameObject* o = holder.get())
        if (auto* dpm = o->getComponent<DataPersistenceManager>()) return dpm;
    return DataPersistenceManager::Instance();
}

void show(engine::GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

} // namespace

// The save record wins over the house manager's names, and the result is a copy. With neither
// source the roster is empty, which Open shows as a house without cats.
std::vector<std::string> CatInfosController::roster() const {
    if (DataPersistenceManager* dpm = persistence(dataManagerGO))
        if (GameData* data = dpm->GetGameData(); data && data->catNames) return *data->catNames;
    if (CatManager* m = cats()) return m->catNames;
    return {};
}

// A manager found by the search is not stored, so the search runs again on each call while the ref
// is unset.
CatManager* CatInfosController::cats() const {
    if (CatManager* m = catManager.get()) return m;
    return scene().findObjectOfType<CatManager>(true);
}

// Returns a pointer into the vector itself, so changes made through it land in the save record. An
// empty name matches nothing.
CatInfo* CatInfosController::recordOf(const std::string& name) const {
    if (!catInfos || name.empty()) return nullptr;
    for (CatInfo& info : *catInfos)
        if (info.nameCN == name) return &info;
    return nullptr;
}

void CatInfosController::Open() {
    engine().time().timeScale = 0;
    if (!catInfos)
        if (DataPersistenceManager* dpm = persistence(dataManagerGO))
            if (GameData* data = dpm->GetGameData()) {
                // An absent list is created empty, so catInfos has something to point at; every
                // cat then fails the lookup in recordOf and is listed without a record.
                if (!data->catInfos) {
                    log().warning(
                        "Cat panel: the save record has no catInfos; the cats are shown without records");
                    data->catInfos.emplace();
                }
                catInfos = &*data->catInfos;
            }
    gameObject().SetActive(true);
    if (openChanged) openChanged(true);
    std::vector<std::string> names = roster();
    // Only the roster's size is compared: rows built for 3 cats are kept while there are 3 and
    // rebuilt when there are 4.
    if (!built_ || names.size() != builtFor_) build();
    if (avatars_.empty()) {
        // Without avatars there is nothing to choose, so the old choice is dropped and the top
        // half is emptied.
        chosen_ = -1;
        show(barsGO.get(), false);
        show(feedButton.get(), false);
        show(playButton.get(), false);
        if (engine::ui::Text* t = nameText.get()) t->setText("");
        if (engine::ui::Text* t = hintText.get()) t->setText("家里还没有猫咪");
        return;
    }
    // A choice of 4 among 7 avatars is kept; -1, or a position past the end, falls back to 0.
    showCat(chosen_ >= 0 && size_t(chosen_) < avatars_.size() ? size_t(chosen_) : 0);
}

void CatInfosController::build() {
    // Only rows are destroyed explicitly, as the avatars were instantiated beneath them.
    for (auto& row : rows_)
        if (engine::GameObject* o = row.get()) engine::Destroy(o);
    rows_.clear();
    avatars_.clear();
    // Set before the template check, so a failed build is not retried, nor its warning repeated,
    // until the roster's size changes.
    built_ = true;
    std::vector<std::string> names = roster();
    builtFor_ = names.size();
    engine::GameObject* content = scrollRectContentGO.get();
    if (!content || !rowTemplate || !avatarTemplate) {
        log().warning("Cat panel: no list, row or avatar template; the list stays empty");
        return;
    }
    engine::GameObject* row = nullptr;
    engine::GameObject* rowContent = nullptr;
    // Starts at a value no storey has, so the first cat opens a row.
    int rowStorey = -1;
    for (size_t i = 0; i < names.size(); ++i) {
        int storey = catstoreys::storeyOfCat(int(i));
        // A row is opened whenever the storey differs from the previous cat's, which relies on
        // cats of one storey being adjacent. With three to a storey, cats 0 to 2 share the row
        // \"1楼\" and cat 3 opens \"2楼\".
        if (storey != rowStorey) {
            rowStorey = storey;
            row = scene().Instantiate(*rowTemplate, content);
            row->setName("Row " + std::to_string(storey + 1));
            if (engine::GameObject* label = row->findInDescendants("FloorNo"))
                if (auto* t = label->getComponent<engine::ui::Text>())
                    t->setText(std::to_string(storey + 1) + "楼");
            rowContent = row->findInDescendants("RowContent");
            // A row template without a \"RowContent\" child takes the avatars directly.
            if (!rowContent) rowContent = row;
            rows_.emplace_back(row);
        }
        engine::GameObject* o = scene().Instantiate(*avatarTemplate, rowContent);
        o->setName(names[i]);
        auto* avatar = o->getComponent<CatAvatarController>();
        if (!avatar) {
            log().warning("Cat panel: the avatar template has no CatAvatarController");
            // The null entry holds the cat's place, so later avatars still sit at their roster
            // positions.
            avatars_.emplace_back(nullptr);
            continue;
        }
        avatar->catName = names[i];
        avatar->catInfo = recordOf(names[i]);
        avatar->pictures = pictures;
        if (!avatar->catInfo)
            log().warning("Cat panel: \"" + names[i] +
                          "\" lives in the house but has no record in catInfos; it is shown without level or "
                          "bars and cannot be fed");
        // The position is captured by value, so each avatar keeps its own index after the loop
        // moves on.
        avatar->clickEvent.addListener([this, i](CatAvatarController&) { showCat(i); });
        avatars_.emplace_back(avatar);
    }
}

CatInfo* CatInfosController::chosenRecord() const {
    // The range check matters because build empties avatars_ without touching chosen_.
    if (chosen_ < 0 || size_t(chosen_) >= avatars_.size()) return nullptr;
    CatAvatarController* avatar = avatars_[size_t(chosen_)].get();
    return avatar ? avatar->catInfo : nullptr;
}

void CatInfosController::showCat(size_t index) {
    // A position outside the list leaves the current choice as it was.
    if (index >= avatars_.size()) return;
    chosen_ = int(index);
    for (size_t k = 0; k < avatars_.size(); ++k)
        if (CatAvatarController* a = avatars_[k].get()) a->setChosen(k == index);
    CatAvatarController* avatar = avatars_[index].get();
    std::string name = avatar ? avatar->catName : std::string();
    CatInfo* record = avatar ? avatar->catInfo : nullptr;
    // 1.
    if (engine::ui::Text* t = nameText.get()) t->setText(record ? record->nameCN : name);
    // 2.
    show(barsGO.get(), record != nullptr);
    // The bars read their values from the record, so they are set up only when there is one.
    if (record) {
        if (HungerBarController* bar = hungerBar.get()) bar->SetUp(*record);
        if (AttitudeBarController* bar = attitudeBar.get()) bar->SetUp(*record);
    }
    // 3.
    if (engine::SkeletonAnimation* figure = rightPanelAvatarSG.get()) {
        wearCatSkin(*figure, record ? record->nameCN : name);
        figure->SetAnimation(0, std::string(kHappyLook), true);
        // Open has set the time scale to 0, and on scaled time the figure would stand still.
        figure->setUnscaledTime(true);
    }
    CatManager* house = cats();
    // Feeding needs the cat object as well as its record, so both decide the button and the hint;
    // playing needs neither.
    bool inHouse = house && house->cat(index) != nullptr;
    show(feedButton.get(), record && inHouse);
    show(playButton.get(), true);
    if (engine::ui::Text* t = hintText.get())
        t->setText(record ? (inHouse ? "" : "它不在家里，暂时不能喂食") : "还没有它的档案");
}

void CatInfosController::Update() {
    // The chosen cat's bars follow its record (feeding raises them) unless a rise is running.
    CatInfo* record = chosenRecord();
    // Without a record showCat has hidden the bars, so there is nothing to refresh.
    if (!record) return;
    if (AttitudeBarController* bar = attitudeBar.get(); bar && !bar->rising()) bar->SetUp(*record);
    if (HungerBarController* bar = hungerBar.get()) bar->SetUp(*record);
}

void CatInfosController::Feed() {
    FeedingController* panel = feeding.get();
    CatManager* house = cats();
    // A negative choice is ruled out before the cast, which would turn -1 into a huge index.
    CatController* cat = house && chosen_ >= 0 ? house->cat(size_t(chosen_)) : nullptr;
    if (!panel || !cat || !chosenRecord()) {
        log().warning(
            "Cat panel: the chosen cat cannot be fed (no feeding panel, no cat in the house or no record)");
        return;
    }
    // Lets the feeding panel's Close see that this panel is still active and leave time stopped.
    panel->stillOpenBelow = &gameObject();
    panel->Open(cat->gameObject());
}

void CatInfosController::Play() {
    if (FeedingController* panel = feeding.get(); panel && panel->gameObject().activeSelf()) panel->Close();
    // The save comes before the scene change, while this scene's persistence object can still be
    // reached.
    if (DataPersistenceManager* dpm = persistence(dataManagerGO)) dpm->SaveGame();
    engine().time().timeScale = 1;
    if (openChanged) openChanged(false);
    if (!engine().scenes().LoadScene(tailSceneName))
        log().warning("Cat panel: no scene \"" + tailSceneName + "\" to play in");
}

void CatInfosController::Close() {
    // Closed first, while this panel is still active, so the feeding panel leaves the time scale
    // alone and the next line restores it.
    if (FeedingController* panel = feeding.get(); panel && panel->gameObject().activeSelf()) panel->Close();
    engine().time().timeScale = 1;
    gameObject().SetActive(false);
    if (openChanged) openChanged(false);
}

// Covers the refs made by build as well as the scene settings; a Ref added to the class needs its
// own line here.
void CatInfosController::remapRefs(const engine::RefRemap& map) {
    map.apply(dataManagerGO);
    map.apply(scrollRectContentGO);
    map.apply(nameText);
    map.apply(rightPanelAvatarSG);
    map.apply(hungerBar);
    map.apply(attitudeBar);
    map.apply(barsGO);
    map.apply(feedButton);
    map.apply(playButton);
    map.apply(hintText);
    map.apply(feeding);
    map.apply(catManager);
    for (auto& r : rows_)
        map.apply(r);
    for (auto& a : avatars_)
        map.apply(a);
}

} // namespace game

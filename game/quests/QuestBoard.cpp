/*
 * Runs the chain of quests: activeQuests holds the indices that are saved, `quests` the panel
 * units made for them, and LoadQuests brings the units in line with the indices. updateQuest then
 * renews each unit's count and help from the inventory and the placed pieces. Turning a quest in
 * replaces its index with its successor's, gives the rewards and runs both steps again. Inventory
 * changes only set a flag, which LateUpdate answers with a single refresh. LoadData makes no units
 * itself; they appear at the next LoadQuests, which Start calls.
 */
#include "game/quests/QuestBoard.h"

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/GameData.h"
#include "game/core/QuestRecord.h"
#include "game/core/items/ItemLibrary.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/hub/HouseHub.h"
#include "game/quests/QuestUnit.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kQuestMode = "quest";
constexpr const char* kNormalMode = "normal";
// The first quest's panel stays alone this long before the tutorial's line comes.
constexpr float kFirstQuestWait = 2;

} // namespace

HouseHub* QuestBoard::hub() const {
    return gm.get();
}

void QuestBoard::remapRefs(const engine::RefRemap& map) {
    map.apply(questUnit);
    map.apply(questUnitRoot);
    map.apply(questAni);
    map.apply(gm);
    for (auto& unit : quests)
        map.apply(unit);
}

void QuestBoard::LoadData(GameData& data) {
    std::optional<std::vector<int32_t>> saved = readSavedQuests(data.quests, &log());
    savedQuests_ = saved.has_value();
    // A record that is itself empty passes this test and is accepted as having no active quests;
    // only a record with entries, none of them readable, is rejected. In that case activeQuests
    // keeps the value it had before loading.
    if (saved && saved->empty() && !data.quests->empty()) {
        // Every entry was unreadable: the chain would stay empty for good. Start it again.
        log().warning("No saved quest could be read; the quests start again from the first.");
        savedQuests_ = false;
        return;
    }
    if (saved) activeQuests = std::move(*saved);
    logUnknownQuests();
}

void QuestBoard::SaveData(GameData& data) {
    data.quests = writeSavedQuests(activeQuests);
}

bool QuestBoard::knowsQuest(int32_t index) const {
    return index >= 0 && size_t(index) < questDatas.size();
}

void QuestBoard::logUnknownQuests() {
    for (int32_t index : activeQuests) {
        if (knowsQuest(index)) continue;
        // Turning in the last quest leaves its nextQuestIndex in activeQuests with no table entry
        // behind it. With quests 0 to 4 and quest 4 leading to 5, a saved 5 is the normal end of
        // the chain and gets no warning.
        bool chainEnd = std::any_of(questDatas.begin(), questDatas.end(),
                                    [index](const QuestData& q) { return q.nextQuestIndex == index; });
        if (!chainEnd)
            log().warning("Saved quest " + std::to_string(index) +
                          " is not in the quest table; it is kept in the save and not shown.");
    }
}

void QuestBoard::Start() {
    // listening_ keeps a second Start from adding another listener.
    if (HouseHub* g = hub(); g && !listening_) {
        listening_ = true;
        // The listener holds a Ref instead of a bare pointer, so a change that arrives after the
        // board is gone does nothing.
        engine::Ref<QuestBoard> self = this;
        g->inventory.addListener([self](const InventoryChange&) {
            if (QuestBoard* b = self.get()) b->dirty_ = true;
        });
    }
    LoadQuests();
    updateQuest();
}

void QuestBoard::LateUpdate() {
    if (!dirty_) return;
    dirty_ = false;
    updateQuest();
}

// --- the panel

void QuestBoard::questAppear() {
    // Only normal mode is replaced, so another mode in progress is kept. questDisappear mirrors
    // this and leaves quest mode only.
    if (HouseHub* g = hub(); g && g->state == kNormalMode) g->state = kQuestMode;
    // Cleared before the refresh, because updateQuest reports wantsAttention, which is true while
    // this flag is set.
    unseen_ = false;
    updateQuest();
    if (isQuestAppear) return;
    if (engine::Animator* a = questAni.get()) a->SetTrigger("out");
    isQuestAppear = true;
}

void QuestBoard::questDisappear() {
    if (HouseHub* g = hub(); g && g->state == kQuestMode) g->state = kNormalMode;
    if (!isQuestAppear) return;
    if (engine::Animator* a = questAni.get()) a->SetTrigger("in");
    isQuestAppear = false;
}

void QuestBoard::firstQuestAppear() {
    StartCoroutine(firstQuestSequence());
}

engine::Coroutine QuestBoard::firstQuestSequence() {
    questAppear();
    // questAppear enters quest mode from normal mode only; the first quest sets it whatever the
    // mode was.
    if (HouseHub* g = hub()) g->state = kQuestMode;
    co_await engine::WaitForSecondsRealtime{kFirstQuestWait};
    // skipTutorial is read after the wait, so setting it during those seconds still counts.
    if (!skipTutorial && links.onFirstQuest) links.onFirstQuest();
}

// --- units

QuestUnit* QuestBoard::unitFor(int32_t index) const {
    for (const auto& ref : quests)
        if (QuestUnit* u = ref.get(); u && u->index == index) return u;
    return nullptr;
}

// The index must be in the quest table, as it is used on questDatas without a check; LoadQuests
// tests knowsQuest first.
QuestUnit* QuestBoard::makeUnit(int32_t index) {
    engine::GameObject* source = questUnit.get();
    engine::GameObject* root = questUnitRoot.get();
    if (!source || !root) {
        log().warning("The quest panel has no unit template; quest " + std::to_string(index) +
                      " is not shown.");
        return nullptr;
    }
    engine::GameObject* copy = scene().Instantiate(*source, root);
    copy->setName("Quest" + std::to_string(index));
    copy->SetActive(true);
    auto* unit = copy->getComponent<QuestUnit>();
    if (!unit) return nullptr;
    unit->index = index;
    unit->loadData(questDatas[size_t(index)], *this);
    return unit;
}

void QuestBoard::LoadQuests() {
    // Units of quests that are no longer active go (a turned-in unit is already gone).
    std::erase_if(quests, [this](const engine::Ref<QuestUnit>& ref) {
        QuestUnit* u = ref.get();
        if (!u) return true;
        if (std::find(activeQuests.begin(), activeQuests.end(), u->index) != activeQuests.end()) return false;
        engine::Destroy(&u->gameObject());
        return true;
    });
    for (int32_t index : activeQuests) {
        // Existing units are kept, so repeated calls add only what is missing, and an index listed
        // twice in activeQuests gets one unit.
        if (!knowsQuest(index) || unitFor(index)) continue;
        if (QuestUnit* u = makeUnit(index)) {
            quests.emplace_back(u);
            // A unit made while the panel is hidden calls for attention until questAppear runs.
            if (!isQuestAppear) unseen_ = true;
        }
    }
    if (onUnitsChanged) onUnitsChanged();
}

std::vector<PlacedPiece> QuestBoard::placedPieces() const {
    // When this link is set its answer is used alone, and the hub's furniture is not looked at.
    if (links.placedPieces) return links.placedPieces();
    std::vector<PlacedPiece> out;
    HouseHub* g = hub();
    FurnitureManager* fm = g ? g->fm.get() : nullptr;
    if (!fm) return out;
    out.reserve(fm->furnitureSizesOnFloor.size());
    for (const auto& ref : fm->furnitureSizesOnFloor) {
        auto* piece = dynamic_cast<furnitureSize*>(ref.get());
        // A piece still being moved is not placed yet.
        if (!piece || piece->removable) continue;
        out.push_back({piece->gameObject().name(), piece->itemType1});
    }
    return out;
}

bool QuestBoard::wantsAttention() const {
    if (quests.empty()) return false;
    if (unseen_) return true;
    return std::any_of(quests.begin(), quests.end(), [](const engine::Ref<QuestUnit>& r) {
        return r.get() && r->shownNum() >= r->requestNum;
    });
}

void QuestBoard::updateQuest() {
    ++refreshes_;
    // A direct call also settles a pending inventory change, so LateUpdate does not repeat the
    // work.
    dirty_ = false;
    HouseHub* g = hub();
    // Without a hub or units there is nothing to count, but attention is still reported so that
    // the listener's state does not go stale.
    if (!g || quests.empty()) {
        if (onAttention) onAttention(wantsAttention());
        return;
    }
    std::vector<PlacedPiece> placed;
    // The floor is walked once for all the units, and only if one of them has a kHouseDIY quest;
    // otherwise `placed` stays empty.
    bool needPlaced = std::any_of(quests.begin(), quests.end(), [](const engine::Ref<QuestUnit>& r) {
        return r.get() && r->quest().type == QuestData::kHouseDIY;
    });
    if (needPlaced) placed = placedPieces();
    for (const auto& ref : quests) {
        QuestUnit* u = ref.get();
        if (!u) continue;
        const QuestData& q = u->quest();
        int32_t n = questProgress(q, g->inventory, placed);
        u->updateNum(n);
        if (questFulfilled(q, n)) {
            u->setHelp(QuestUnit::Help::None);
            continue;
        }
        // Short of it: a furniture quest whose piece waits in the bag is a matter of placing it.
        bool inBag = false;
        if (q.type == QuestData::kHouseDIY)
            for (size_t k = 0; k < g->inventory.itemsData.size() && !inBag; ++k) {
                // A quest with a requireKind accepts any piece of that kind; without one the
                // piece's name must match exactly.
                const std::string& name = g->inventory.itemsData[k];
                inBag = q.requireKind.empty() ? name == q.requireName
                                              : FurnitureLibrary::returnFurnitureType(name) == q.requireKind;
            }
        std::optional<int32_t> price = priceOf(q);
        // Placing comes before buying: a player who already has a fitting piece in the bag is not
        // offered another, even if it has a price.
        if (inBag)
            u->setHelp(QuestUnit::Help::Place);
        else if (price)
            u->setHelp(QuestUnit::Help::Buy, *price);
        else
            u->setHelp(QuestUnit::Help::None);
    }
    if (onAttention) onAttention(wantsAttention());
}

// --- turning in

void QuestBoard::giveItemToQuest(QuestUnit& unit) {
    if (HouseHub* g = hub()) g->loseItemBackground(unit.quest().requireName, unit.quest().requireNum);
}

bool QuestBoard::turnIn(QuestUnit& unit) {
    HouseHub* g = hub();
    // A copy, since the quest is still read for the log after the unit's object is destroyed.
    const QuestData quest = unit.quest();
    // Counted afresh instead of relying on the unit's number, because the inventory may have
    // changed since the last refresh. If the count falls short, the unit gets the new number and
    // nothing else changes.
    int32_t n =
        g ? questProgress(quest, g->inventory,
                          quest.type == QuestData::kHouseDIY ? placedPieces() : std::vector<PlacedPiece>{})
          : 0;
    if (!g || !questFulfilled(quest, n)) {
        unit.updateNum(n);
        return false;
    }
    int32_t index = unit.index;
    std::erase(activeQuests, index);
    // Two quests that lead to the same successor activate it once, not twice.
    if (std::find(activeQuests.begin(), activeQuests.end(), quest.nextQuestIndex) == activeQuests.end())
        activeQuests.push_back(quest.nextQuestIndex);
    // Only a kItem quest gives up what it asked for; pieces counted for a kHouseDIY quest are not
    // taken.
    if (quest.type == QuestData::kItem) giveItemToQuest(unit);
    for (const QuestData::Reward& r : quest.rewards())
        g->recieveItem(r.name, r.num);
    if (links.reloadBox) links.reloadBox();
    // Dropped from the list before LoadQuests runs, which would otherwise meet the old unit again.
    // A quest naming itself as its successor would then find that unit and get no new one.
    std::erase_if(quests, [&unit](const engine::Ref<QuestUnit>& r) { return r.get() == &unit; });
    engine::Destroy(&unit.gameObject());
    log().info("Quest " + std::to_string(index) + " turned in: " + quest.describe);
    LoadQuests();
    updateQuest();
    // Saved last, so the record holds the successor, the rewards and the items given up together.
    if (links.save) links.save();
    return true;
}

// An empty result means the quest's goods cannot be bought: an unknown item, an item priced 0 or
// less, furniture missing from the catalogue, or another quest type. Furniture is priced by
// requireName even when the quest accepts a whole kind.
std::optional<int32_t> QuestBoard::priceOf(const QuestData& quest) {
    if (quest.type == QuestData::kItem) {
        const Item* item = ItemLibrary::returnItem(quest.requireName);
        if (item && item->price > 0) return item->price;
        return std::nullopt;
    }
    if (quest.type == QuestData::kHouseDIY && FurnitureLibrary::returnFurnitureItem(quest.requireName))
        return FurnitureLibrary::returnPrice(quest.requireName);
    return std::nullopt;
}

bool QuestBoard::buyFor(QuestUnit& unit) {
    HouseHub* g = hub();
    std::optional<int32_t> price = priceOf(unit.quest());
    if (!g || !price || !links.pay) return false;
    // Payment comes before delivery, so a refused payment leaves the inventory as it was.
    if (!links.pay(*price)) {
        if (links.say) links.say("小鱼干不够哦，再攒一攒吧");
        return false;
    }
    // One piece per purchase, whatever requireNum says: a quest short of three items takes three
    // purchases.
    g->recieveItem(unit.quest().requireName, 1);
    updateQuest();
    if (links.save) links.save();
    return true;
}

void QuestBoard::goPlace() {
    // The panel goes first, so quest mode has been left by the time houseDIYAppear runs.
    questDisappear();
    if (HouseHub* g = hub()) g->houseDIYAppear();
}

void QuestBoard::showPicture(engine::ui::Image& image, const std::string& name) {
    if (links.picture)
        links.picture(image, name);
    else if (HouseHub* g = hub())
        g->setImage(image, name);
}

} // namespace game

// The cats' quests in the house: the quest table, the active list (kept in the save's "quests"
// list, game/core/QuestRecord.h) and the quest panel with one QuestUnit per active quest. The
// game manager forwards its quest operations here (questAppear, updateQuest, ...).
//
// Progress is counted again (QuestProgress.h) when the house starts, when the panel opens, when
// a placement is confirmed (updateQuest) and at the end of every frame in which the inventory
// changed; turning a quest in checks its requirement once more, so a button left usable by an
// item that has since gone takes nothing.
//
// Turning in (getReward):
//   1. the requirement is checked again; short: nothing happens but a refresh
//   2. the index leaves the active list and the next index joins it (once)
//   3. an "item" quest takes its `requireNum` of the required item from the inventory
//   4. each reward of the quest's own table entry is received ("xiaoyugan" into the fish-coin
//      purse, the inventory's rule); the delivery box reloads
//   5. the unit goes, units of the new active quests are made (LoadQuests), progress is
//      counted, and the game saves, so a restart neither pays twice nor forgets the step
//
// The panel: questAppear fires the animator trigger "out", questDisappear "in"; each only when
// the panel is not already so. Opening from "normal" sets the mode "quest", closing sets "normal"
// again when the mode is still "quest".
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/core/IDataPersistence.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestProgress.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
namespace ui {
class Image;
}
} // namespace engine

namespace game {

class HouseHub;
class QuestUnit;

class QuestBoard final : public engine::Component, public IDataPersistence {
    ENGINE_COMPONENT(QuestBoard)
public:
    std::vector<QuestData> questDatas = makeQuestTable();
    // The scene's starting list; replaced by the save's list when the save holds one.
    std::vector<int32_t> activeQuests = startingQuests();
    std::vector<engine::Ref<QuestUnit>> quests; // the units now in the panel, in active-list order
    engine::Ref<engine::GameObject> questUnit;  // the unit template: an inactive object of the scene
    engine::Ref<engine::GameObject> questUnitRoot;
    engine::Ref<engine::Animator> questAni;
    bool isQuestAppear = false;
    bool skipTutorial = true;

    engine::Ref<HouseHub> gm; // the inventory, the mode, the placed pieces, decoration mode

    // What the scene wires; each is checked before use.
    struct Links {
        // Fits picture `name` into `image` (its longer side the image's current size).
        std::function<void(engine::ui::Image&, const std::string&)> picture;
        // Takes `price` fish coins from the purse; false (nothing taken) when there are too few.
        std::function<bool(int32_t price)> pay;
        std::function<void(const std::string&)> say; // a short line for the player
        std::function<void()> reloadBox;             // the delivery box reloads its items
        std::function<void()> save;
        // The tutorial dialogue, shown again and moved on when the first quest comes up.
        std::function<void()> onFirstQuest;
        // The pieces standing in the house; unset: the furniture manager's floor list.
        std::function<std::vector<PlacedPiece>()> placedPieces;
    } links;
    // Told after the panel's units were made or removed (the panel's "no quest" line).
    std::function<void()> onUnitsChanged;
    // Told after every refresh whether the quests want the player's eye: a quest can be turned
    // in, or one the panel has not shown since it came (the button's badge).
    std::function<void(bool)> onAttention;
    bool wantsAttention() const;

    void Start() override;
    void LateUpdate() override;
    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;
    void remapRefs(const engine::RefRemap& map) override;

    // --- the manager's quest operations
    void questAppear();
    void questDisappear();
    // Makes a unit for every active quest the table holds that has none yet (and drops units
    // of quests no longer active).
    void LoadQuests();
    void updateQuest();
    // Takes the required items of `unit`'s quest from the inventory.
    void giveItemToQuest(QuestUnit& unit);
    // Opens the panel for the first time: "out", mode "quest", and after 2 s the tutorial's
    // line (unless the tutorial is skipped).
    void firstQuestAppear();

    // --- what a unit's buttons ask
    // True when the quest was turned in.
    bool turnIn(QuestUnit& unit);
    // Buys one of the quest's required thing for its price; true when bought.
    bool buyFor(QuestUnit& unit);
    // Closes the panel and opens decoration mode.
    void goPlace();

    // The price `buyFor` asks for `name`: an item's catalogue price, a furniture piece's shop
    // price; nullopt when it cannot be bought here.
    static std::optional<int32_t> priceOf(const QuestData& quest);

    void showPicture(engine::ui::Image& image, const std::string& name);
    QuestUnit* unitFor(int32_t index) const;
    std::vector<PlacedPiece> placedPieces() const;
    // Refreshes made so far (the benchmark and tests read it).
    int refreshes() const { return refreshes_; }

private:
    engine::Coroutine firstQuestSequence();
    QuestUnit* makeUnit(int32_t index);
    bool knowsQuest(int32_t index) const;
    void logUnknownQuests();
    HouseHub* hub() const;
    bool dirty_ = false;
    bool listening_ = false;
    int refreshes_ = 0;
    bool savedQuests_ = false; // the save held a list of its own
    bool unseen_ = true;       // a quest came that the panel has not shown yet
};

} // namespace game

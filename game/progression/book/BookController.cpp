/*
 * Shows the saved achievements as a grid of cards and switches between the book's tabs. The list
 * comes from LoadData, or from the persistence manager in Open if there is none yet, and Start
 * builds the rows and cards from a sorted copy. The list itself keeps its loaded order, which is
 * what SaveData writes back.
 */
#include "game/progression/book/BookController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/progression/book/AchievementController.h"
#include "game/progression/book/BookTabController.h"

#include <algorithm>
#include <cmath>

namespace game {

std::vector<Achievement> sortedForBook(std::vector<Achievement> list) {
    // Stable, so records with equal ids keep their order from the list.
    std::stable_sort(list.begin(), list.end(),
                     [](const Achievement& a, const Achievement& b) { return a.id < b.id; });
    return list;
}

void BookController::LoadData(GameData& data) {
    achievements = data.achievements;
    loaded_ = true;
}

// loaded_ is set by LoadData alone, so a list borrowed in Open is not written back.
void BookController::SaveData(GameData& data) {
    // Nothing here changes them: what was loaded goes back as it came.
    if (loaded_) data.achievements = achievements;
}

void BookController::remapRefs(const engine::RefRemap& map) {
    map.apply(dataManagerGO);
    for (auto& t : tabs)
        map.apply(t);
    for (auto& c : contents)
        map.apply(c);
    map.apply(achievementContentGO);
    map.apply(rowTemplate);
    map.apply(cardTemplate);
}

void BookController::Start() {
    buildGrid();
}

void BookController::buildGrid() {
    if (built_) return;
    built_ = true;
    if (!achievements) return;
    engine::GameObject* content = achievementContentGO.get();
    engine::GameObject* row = rowTemplate.get();
    engine::GameObject* card = cardTemplate.get();
    if (!content || !row || !card) return;
    std::vector<Achievement> list = sortedForBook(*achievements);
    // At least 1, which keeps the division below from dividing by zero; fractions are dropped, so
    // 3.7 gives 3.
    size_t perRow = size_t(std::max(1.0, std::floor(achievementRowItemCount)));
    // Rounds up: 7 cards at 3 a row give (7 + 2) / 3 = 3 rows, and an empty list gives 0.
    rows_ = (list.size() + perRow - 1) / perRow;
    for (size_t r = 0; r < rows_; ++r) {
        engine::GameObject* rowObject = scene().Instantiate(*row, content);
        rowObject->setName("Row" + std::to_string(r));
        rowObject->SetActive(true);
        // The last row stops at the end of the list: with 7 cards at 3 a row, row 2 holds card 6
        // alone.
        for (size_t k = r * perRow; k < std::min(list.size(), r * perRow + perRow); ++k) {
            engine::GameObject* cardObject = scene().Instantiate(*card, rowObject);
            cardObject->setName("Card" + std::to_string(k));
            auto* controller = cardObject->getComponent<AchievementController>();
            if (!controller) continue;
            // The record and the hook's additions must be in place before the card is activated,
            // because it builds itself from them once, at its start.
            controller->achievement = list[k];
            if (onCardMade) onCardMade(*controller);
            cardObject->SetActive(true);
            cards_.emplace_back(controller);
        }
    }
}

void BookController::Open() {
    // Done before activation, since the first showing starts the book and the grid is built from
    // the list present then.
    if (!achievements)
        if (DataPersistenceManager* p = dataManagerGO.get())
            if (GameData* data = p->GetGameData()) achievements = data->achievements;
    gameObject().SetActive(true);
}

void BookController::Close() {
    gameObject().SetActive(false);
    closeEvent.invoke();
}

void BookController::OnTabClick(int index) {
    // The tab at `index` is left alone here. An index outside the list lowers all the tabs and
    // hides all the contents.
    for (size_t i = 0; i < tabs.size(); ++i)
        if (BookTabController* t = tabs[i].get(); t && int(i) != index) t->UnActive();
    for (size_t i = 0; i < contents.size(); ++i)
        if (engine::GameObject* c = contents[i].get()) c->SetActive(int(i) == index);
    tabActiveEvent.invoke(index);
}

} // namespace game

// The book: a panel with tabs (the diary, `Tab::Diary`, and the achievements, `Tab::Achievemnt`),
// one content object per tab, and the achievement grid. It takes part in saving with the save
// record's `achievements` list, which it shows as it is: no operation of the game unlocks one.
//
// Open(): without a list of its own yet, the book takes the persistence manager's current
// record's; then it is shown. Close(): hidden, closeEvent raised. OnTabClick(i): every other tab
// runs UnActive(), content i is shown and the others hidden, tabActiveEvent(i) is raised.
//
// The grid is built once, when the book first starts (the first time it is shown): the
// achievements sorted by `id` in ordinal order (byte by byte, never by the language's
// collation), `achievementRowItemCount` cards a row, ceiling(n / count) rows, each made from
// the row template under `achievementContentGO`, each card from the card template under its row.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "game/core/Achievement.h"
#include "game/core/IDataPersistence.h"

#include <functional>
#include <optional>
#include <vector>

namespace game {

class AchievementController;
class BookTabController;
class DataPersistenceManager;

class BookController final : public engine::Component, public IDataPersistence {
    ENGINE_COMPONENT(BookController)
public:
    enum class Tab { Diary = 0, Achievemnt = 1 };

    double achievementRowItemCount = 3;
    std::optional<std::vector<Achievement>> achievements;
    engine::Ref<DataPersistenceManager> dataManagerGO;
    std::vector<engine::Ref<BookTabController>> tabs;
    std::vector<engine::Ref<engine::GameObject>> contents; // one per tab, same order
    engine::Ref<engine::GameObject> achievementContentGO;
    engine::Ref<engine::GameObject> rowTemplate, cardTemplate; // inactive objects of the scene
    engine::ui::UiEvent<> closeEvent;
    engine::ui::UiEvent<int> tabActiveEvent;
    // Each card made, before its start (the scene gives it its pictures and title).
    std::function<void(AchievementController&)> onCardMade;

    void Start() override;
    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;
    void remapRefs(const engine::RefRemap& map) override;

    void Open();
    void Close();
    void OnTabClick(int index);

    // The cards made, in grid order.
    const std::vector<engine::Ref<AchievementController>>& cards() const { return cards_; }
    size_t rowCount() const { return rows_; }

private:
    void buildGrid();
    bool loaded_ = false;
    bool built_ = false;
    size_t rows_ = 0;
    std::vector<engine::Ref<AchievementController>> cards_;
};

// The achievements in the book's order: by id, ordinal.
std::vector<Achievement> sortedForBook(std::vector<Achievement> list);

} // namespace game

/*
 * Runs the main menu: it decides whether the continue button appears and what it shows, and starts
 * a new game. LoadData keeps the season and cat count from the save, and Start later writes them
 * on the button, so loading has to come first.
 */
#include "game/story/MainMenu.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/StorageModule.h"
#include "engine/ui/Text.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"

#include <string>

namespace game {

void MainMenu::Start() {
    CheckWhetherShowLoadGameButton();
    SetUpLoadGameButtonContent();
}

// A missing manager counts as no save. The button is looked up even then, because the next step
// has to hide it.
void MainMenu::CheckWhetherShowLoadGameButton() {
    DataPersistenceManager* dpm = dataPersistenceManager.get();
    hasSavedData = dpm && dpm->loadedFromFile() && dpm->CheckSavedData();
    loadGameButton = gameObject().scene()->findWithTag("LoadGameButton", true);
}

void MainMenu::SetUpLoadGameButtonContent() {
    engine::GameObject* button = loadGameButton.get();
    if (!button) return;
    if (!hasSavedData) {
        button->SetActive(false);
        return;
    }
    button->SetActive(true);
    if (engine::GameObject* o = button->find("WrapText/SeasonText"))
        if (auto* t = o->getComponent<engine::ui::Text>())
            t->setText(GlobalVars::Utils::TranslateSeason(season));
    if (engine::GameObject* o = button->find("WrapText/CatCountText"))
        if (auto* t = o->getComponent<engine::ui::Text>()) t->setText(std::to_string(catCount));
}

void MainMenu::NewGame() {
    if (change_.pending()) return;
    engine::Scene* active = engine().scenes().activeScene();
    // The next scene in build order: index 0 leads to 1. Without an active scene the index is -1.
    int next = active ? engine().scenes().buildIndexOf(active->name()) + 1 : -1;
    // When the change is refused, the method returns before the save or the tutorial setting is
    // touched.
    if (!change_.toIndex(*this, next)) return;
    DataPersistenceManager* dpm = dataPersistenceManager.get();
    if (!dpm) {
        log().error("MainMenu: no persistence manager; the new game starts without a save file");
        return;
    }
    dpm->NewGame();
    // The shopkeeper's tutorial waits for this new game in the house.
    if (auto* storage = engine::StorageModule::of(engine())) {
        storage->settings().setInt(kTutorialDueKey, 1);
        storage->settings().save();
    }
    if (!dpm->SaveGame()) log().error("MainMenu: the new game's save file could not be written");
}

void MainMenu::QuitGame() {
    log().info("MainMenu: quitting");
    engine().quit();
}

// Absent cat names count as zero cats.
void MainMenu::LoadData(GameData& data) {
    season = data.season;
    catCount = data.catNames ? int32_t(data.catNames->size()) : 0;
}

} // namespace game

// The main menu ("00 mainScene"): new game, continue and quit. Continue is offered only when the
// scene's persistence manager actually read a save file; the check runs in Start, after the
// manager's loading pass. The continue button (tagged "LoadGameButton") shows the saved season
// and the number of cats in "WrapText/SeasonText" and "WrapText/CatCountText".
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/GlobalVars.h"
#include "game/core/IDataPersistence.h"
#include "game/story/SceneChange.h"

#include <cstdint>

namespace game {

// Stored setting: 1 from 新的游戏 until the shopkeeper's tutorial in the house is finished. Houses
// opened any other way (a prepared save, a developer's --scene) go straight in.
inline constexpr const char* kTutorialDueKey = "TutorialDue";

class DataPersistenceManager;

class MainMenu final : public engine::Component, public IDataPersistence {
    ENGINE_COMPONENT(MainMenu)

public:
    void Start() override;
    void CheckWhetherShowLoadGameButton();
    void SetUpLoadGameButtonContent();

    // The scene after this one in the build order, with a fresh save record written first.
    void NewGame();
    void QuitGame();

    void LoadData(GameData& data) override;
    void SaveData(GameData&) override {}

    // --- scene settings
    engine::Ref<DataPersistenceManager> dataPersistenceManager;

    // --- state
    bool hasSavedData = false;
    engine::Ref<engine::GameObject> loadGameButton;
    GlobalVars::Season season = GlobalVars::Season::Spring;
    int32_t catCount = 0;

    story::SceneChange& sceneChange() { return change_; }

private:
    story::SceneChange change_;
};

} // namespace game

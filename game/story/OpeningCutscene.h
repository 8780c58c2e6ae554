// The end of the opening: leaving it moves the save record's progress stage on (Start becomes
// MainScene; the last stage stays) and saves at once, so the next start goes straight to the house.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/GlobalVars.h"
#include "game/core/IDataPersistence.h"

#include <functional>

namespace game {

class DataPersistenceManager;

class OpeningCutscene final : public engine::Component, public IDataPersistence {
    ENGINE_COMPONENT(OpeningCutscene)

public:
    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;
    void LeaveCutScene();

    engine::Ref<DataPersistenceManager> dataPersistenceManager;
    // Told the stage each time a record is handed over (the house shows its tutorial only at Start).
    std::function<void(GlobalVars::GameProgress)> loaded;
    GlobalVars::GameProgress gameProgress = GlobalVars::GameProgress::Start;
};

} // namespace game

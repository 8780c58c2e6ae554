/*
 * Holds a private copy of the progress stage: LoadData fills it and passes it to the listener,
 * LeaveCutScene advances it, and SaveData is what writes it back into a record.
 */
#include "game/story/OpeningCutscene.h"

#include "engine/base/Log.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"

namespace game {

void OpeningCutscene::LoadData(GameData& data) {
    gameProgress = data.gameProgress;
    if (loaded) loaded(gameProgress);
}

void OpeningCutscene::SaveData(GameData& data) {
    data.gameProgress = gameProgress;
}

void OpeningCutscene::LeaveCutScene() {
    // Advanced before SaveGame, so the save can pick up the new stage.
    gameProgress = GlobalVars::Utils::NextGameProgress(gameProgress);
    DataPersistenceManager* dpm = dataPersistenceManager.get();
    if (!dpm || !dpm->SaveGame()) log().error("OpeningCutscene: the progress could not be saved");
}

} // namespace game

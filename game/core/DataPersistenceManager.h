// Owns the current save record of its scene. When the scene starts it runs before every other
// component: it picks the save file, reads it or makes a new game, and hands the record to
// every participant (IDataPersistence) in one pass. SaveGame() collects the participants'
// values and writes a new slot file.
//
// Which file is read at start:
//   "SavedFileName" set (a bare slot name) and the slot folder holds slots -> that slot
//   not set, folder holds slots                                             -> the newest slot
//   folder missing or empty                                                 -> `fileName` in the
//                                                                              private folder
// A missing file gives a new game quietly; a file that cannot be read gives the load error,
// a new game, and stays on disk untouched (the phone's slot list still offers older slots).
//
// Needs the engine's StorageModule (paths, settings, resources); without it the manager logs
// an error, plays a new game and cannot save.
#pragma once

#include "engine/core/Ref.h"
#include "game/core/FileDataHandler.h"
#include "game/core/GameData.h"
#include "game/core/IDataPersistence.h"
#include "game/core/SaveScrambler.h"
#include "game/core/Singleton.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class DataPersistenceManager final : public Singleton<DataPersistenceManager> {
    ENGINE_COMPONENT(DataPersistenceManager)

public:
    // Runs first in every phase, so participants see the loaded record in their own Start.
    static constexpr int kExecutionOrder = -10000;
    int executionOrder() const override { return kExecutionOrder; }

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    // Going to the background saves, under the same rule as quitting.
    void OnApplicationPause(bool paused) override;

    // Fresh record from the start-up data, handed to every participant. Writes no file.
    void NewGame();
    // Reads the chosen file (or makes the new-game record) and hands it to every participant.
    void LoadGame();
    // Makes `filename` (a bare slot name) the file to read, flushes the settings and reloads
    // the active scene, whose manager then reads it. Other names are refused with a warning.
    void LoadGame(const std::string& filename);
    // Collects every participant's values and writes a new slot file. True when the file and
    // the setting pointing at it were both written. The result is also reported to the engine
    // (Engine::reportSaveResult), so a headless run whose last save failed does not end as a success.
    bool SaveGame();

    bool CheckSavedData() const { return gameData != nullptr; }
    GameData* GetGameData() const { return gameData.get(); }
    // True when the record came from a save file rather than the new-game record; the main
    // menu offers "continue" only then.
    bool loadedFromFile() const { return loadedFromFile_; }

    // --- scene settings
    std::string fileName = "saveData.json";
    bool useEncryption = false;
    // The scrambling code word: 8 ASCII characters. An invalid one is reported and replaced by
    // the built-in word, since files scrambled with a changed word would no longer read.
    std::string encryptionCodeWord = std::string(kBuiltInCodeWord);

    // --- state, as the manager found it at its start
    struct Participant {
        engine::Ref<engine::Component> component;
        bool loadFailed = false; // its LoadData threw: it is left out of saving
    };
    std::shared_ptr<GameData> gameData;
    std::vector<Participant> dataPersistenceObjects;
    std::shared_ptr<FileDataHandler> dataHandler;
    bool exist = false;
    std::string folderPath;
    std::optional<std::string> m_filename;

private:
    void findParticipants();
    void handOver();
    bool writeSave();
    FileDataHandler::Services services();
    bool loadedFromFile_ = false;
};

} // namespace game

/*
 * Picks the save file when the scene starts, turns it into the current record and passes that
 * record to the participants, then gathers their values back into it for a save. Start works in a
 * fixed order: code word, file choice, handler, participants, load. Loading and a new game both
 * end in handOver; saving goes through SaveGame to writeSave, which leaves the disk work to the
 * handler. These steps share one record and the participant list that Start collected.
 */
#include "game/core/DataPersistenceManager.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Scene.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/StorageModule.h"
#include "game/core/NewGameRecord.h"
#include "game/core/SaveRepair.h"
#include "game/core/SaveSlots.h"

#include <exception>

namespace game {

// Without a storage module the settings pointer stays null and the path empty;
// FileDataHandler::Save then refuses to write, while Load can still look for its file.
FileDataHandler::Services DataPersistenceManager::services() {
    FileDataHandler::Services s;
    s.log = &log();
    s.clock = &clock();
    if (auto* storage = engine::StorageModule::of(engine())) {
        s.settings = &storage->settings();
        s.persistentDataPath = storage->paths().persistentData;
    }
    return s;
}

void DataPersistenceManager::Awake() {
    Singleton::Awake();
    // The `save` script command and runtimes about to lose the app ask for a save by message.
    onMessage(engine::kSaveRequestedMessage, [](engine::Component& self, const std::any&) {
        // The returned bool can be dropped here because SaveGame has already reported the result
        // to the engine.
        static_cast<DataPersistenceManager&>(self).SaveGame();
    });
}

void DataPersistenceManager::Start() {
    auto* storage = engine::StorageModule::of(engine());
    if (!storage)
        log().error("DataPersistenceManager: the engine has no storage module; the game cannot be saved.");
    // Checked even when scrambling is off, and before the handler is built, because the handler
    // keeps its own const copy of the word.
    if (!isValidCodeWord(encryptionCodeWord)) {
        log().warning(
            "DataPersistenceManager: the scrambling code word must be 8 ASCII characters; using the "
            "built-in one.");
        encryptionCodeWord = std::string(kBuiltInCodeWord);
    }

    // 1. The slot named by the stored setting, accepted only as a bare slot name: the value
    //    comes from outside and is joined into a path.
    m_filename.reset();
    if (storage && storage->settings().hasKey(kSavedFileNameKey)) {
        std::string stored = storage->settings().getString(kSavedFileNameKey);
        if (isSlotName(stored))
            m_filename = stored;
        else
            log().warning("Ignoring the stored \"SavedFileName\" \"" + stored +
                          "\": it is not a save slot name.");
    }

    // 2. The slot folder.
    std::filesystem::path persistent = storage ? storage->paths().persistentData : std::filesystem::path{};
    auto folder = slotFolderIn(persistent);
    folderPath = folder.string();
    // Taken before the folder is created below, so on a first run it stays false and `fileName` in
    // the private folder is read, although the slot folder is then there for later saves.
    exist = storage && engine::files::isFolder(folder);
    if (storage && !exist) {
        if (auto made = engine::files::createFolder(folder); !made)
            log().error("DataPersistenceManager: " + made.error);
    }

    // 3.-5. The file to read: slots are listed in name order, which is age order.
    auto slots = exist ? listSlotFiles(folder) : std::vector<std::filesystem::path>{};
    std::string dir, name;
    // Once slots exist, a stored name wins even if its file is gone: the handler then finds
    // nothing and a new game starts, rather than the newest slot being read. With no slots the
    // stored name plays no part in the choice.
    if (exist && !slots.empty()) {
        dir = folder.string();
        // The slot's own name: joined onto the folder again by the handler.
        name = m_filename ? *m_filename : slots.back().filename().string();
        if (m_filename && !engine::files::isFile(folder / *m_filename))
            log().warning("The save slot \"" + *m_filename +
                          "\" named by \"SavedFileName\" is missing; a new game "
                          "starts. Older slots can still be chosen on the phone.");
    } else {
        dir = persistent.string();
        name = fileName;
    }
    dataHandler = std::make_shared<FileDataHandler>(dir, name, useEncryption, services(), encryptionCodeWord);

    // 6. Participants, inactive ones included.
    findParticipants();
    if (dataPersistenceObjects.empty())
        log().error("No data persistence objects found. Game saving/loading may not work.");

    // 7.
    LoadGame();
}

// Called from Start alone, so a component created later takes no part until a manager starts
// again. An implementer of the interface that is not an engine component fails the cast and is
// left out.
void DataPersistenceManager::findParticipants() {
    dataPersistenceObjects.clear();
    engine().scenes().forEachLive([&](engine::Scene& scene) {
        for (auto* p : scene.findObjectsOfType<IDataPersistence>(/*includeInactive=*/true))
            if (auto* c = dynamic_cast<engine::Component*>(p))
                dataPersistenceObjects.push_back({engine::Ref(c), false});
    });
}

// Needs gameData to be set. The record is repaired before the participants see it, and each
// loadFailed mark is cleared first, so a participant that failed on an earlier pass can take part
// in saving again if this one succeeds. An entry whose component is gone is skipped.
void DataPersistenceManager::handOver() {
    repairAfterLoad(*gameData, &log());
    for (auto& p : dataPersistenceObjects) {
        p.loadFailed = false;
        auto* c = p.component.get();
        auto* participant = dynamic_cast<IDataPersistence*>(c);
        if (!participant) continue;
        // Each participant on its own: one that fails must not keep the others from their
        // values, or the next save would write their defaults over the player's game.
        try {
            participant->LoadData(*gameData);
        } catch (const std::exception& e) {
            p.loadFailed = true;
            log().error(std::string("Error occured when loading data into ") + c->typeName() + ": " +
                        e.what() + " (its values are kept out of saving)");
        }
    }
}

void DataPersistenceManager::NewGame() {
    auto* storage = engine::StorageModule::of(engine());
    gameData = makeNewGameRecord(storage ? &storage->resources() : nullptr, &log());
    loadedFromFile_ = false;
    handOver();
}

void DataPersistenceManager::LoadGame() {
    gameData = dataHandler ? dataHandler->Load() : nullptr;
    // Must be noted before the fallback below fills gameData; after that the pointer is set in
    // both cases.
    loadedFromFile_ = gameData != nullptr;
    if (!gameData) {
        auto* storage = engine::StorageModule::of(engine());
        gameData = makeNewGameRecord(storage ? &storage->resources() : nullptr, &log());
    }
    handOver();
}

void DataPersistenceManager::LoadGame(const std::string& filename) {
    if (!isSlotName(filename)) {
        log().warning("LoadGame: \"" + filename + "\" is not a save slot name; nothing changes.");
        return;
    }
    auto* storage = engine::StorageModule::of(engine());
    if (!storage) {
        log().error("LoadGame: the engine has no storage module.");
        return;
    }
    // The record in memory is left alone: the choice travels through the stored setting, which the
    // reloaded scene's manager reads in Start, so it has to be stored before the reload is asked
    // for.
    storage->settings().setString(kSavedFileNameKey, filename);
    storage->settings().save();
    if (auto* active = engine().scenes().activeScene()) engine().scenes().LoadScene(active->name());
}

bool DataPersistenceManager::SaveGame() {
    bool saved = writeSave();
    engine().reportSaveResult(saved);
    return saved;
}

bool DataPersistenceManager::writeSave() {
    if (!gameData) {
        log().error("GameData is null. Cannot save.");
        return false;
    }
    if (dataPersistenceObjects.empty()) {
        log().error("No data persistence objects found. Cannot save.");
        return false;
    }
    // Participants write into the record that was loaded, so fields that none of them writes keep
    // their loaded values. One that throws is logged and the others still get their turn before
    // the file is written.
    for (auto& p : dataPersistenceObjects) {
        auto* participant = dynamic_cast<IDataPersistence*>(p.component.get());
        if (!participant) {
            log().error("Found null data persistence object. Skipping...");
            continue;
        }
        if (p.loadFailed) continue; // its fields in the record are still the loaded ones
        try {
            participant->SaveData(*gameData);
        } catch (const std::exception& e) {
            log().error(std::string("Error occured when saving data from ") + p.component->typeName() + ": " +
                        e.what());
        }
    }
    if (!dataHandler) {
        log().error("DataHandler is null. Cannot save.");
        return false;
    }
    bool saved = false;
    try {
        saved = dataHandler->Save(*gameData);
    } catch (const std::exception& e) {
        log().error(std::string("Failed to save game data: ") + e.what());
        return false;
    }
    if (saved) log().info("Game data saved successfully.");
    return saved;
}

void DataPersistenceManager::OnApplicationPause(bool paused) {
    // A phone may end a backgrounded app without a quit: keep what the player did so far,
    // under the same rule as at quit.
    if (paused && gameData && gameData->gameProgress != GlobalVars::GameProgress::Start) SaveGame();
}

void DataPersistenceManager::OnApplicationQuit() {
    // Leaving the app in the start state adds no slot. This rule covers the automatic saves on
    // pause and quit; SaveGame itself, and so the save message, does not look at the progress.
    if (gameData && gameData->gameProgress != GlobalVars::GameProgress::Start) {
        SaveGame();
    } else {
        log().info("No game data to save or game progress is at the start state.");
    }
}

} // namespace game

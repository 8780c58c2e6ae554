/*
 * Looks for the persistence manager before claiming the scene change, so a press without one is
 * logged and claims nothing.
 */
#include "game/story/loadButton.h"

#include "engine/base/Log.h"
#include "game/core/DataPersistenceManager.h"

namespace game {

void loadButton::loadButtonPressed() {
    DataPersistenceManager* dpm = dataPersistenceManager.get();
    if (!dpm) {
        log().error("loadButton: no persistence manager; the slot " + fileName + " is not opened");
        return;
    }
    if (!change_.claim()) return;
    dpm->LoadGame(fileName);
}

} // namespace game

// The game manager's farm switches: thin forwards to the garden's farm, which keeps the rules.
#include "game/manager/GameManager.h"
#include "game/minigames/farming/FarmMode.h"

namespace game {

void GameManager::farmfarm() {
    if (minigames::FarmMode* farm = farmMode.get()) farm->farmfarm();
}

void GameManager::farmClose() {
    if (minigames::FarmMode* farm = farmMode.get()) farm->farmClose();
}

void GameManager::FarmingDisappear() {
    if (minigames::FarmMode* farm = farmMode.get()) farm->FarmingDisappear();
}

} // namespace game

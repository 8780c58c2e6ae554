/*
 * Switches the house between its plain view and the farm, keeping plots, seed bag and buttons in
 * step with the mode text. Both switches check the mode and setState before touching anything, so
 * a refused switch changes nothing. The plots get their triggers first, and onFarmMode is called
 * last, once the new mode has been set.
 */
#include "game/minigames/farming/FarmMode.h"

#include "engine/anim/Animator.h"
#include "game/minigames/MinigameHost.h"
#include "game/minigames/farming/FarmPoint.h"

namespace game::minigames {

void FarmMode::farmfarm() {
    if (!gameManager || gameManager->currentState() != "normal" || !gameManager->setState) return;
    for (auto& plot : grids)
        if (FarmPoint* p = plot.get()) p->startEase();
    gameManager->setState("farm");
    if (onFarmMode) onFarmMode(true);
}

void FarmMode::farmClose() {
    if (!gameManager || gameManager->currentState() != "farm" || !gameManager->setState) return;
    for (auto& plot : grids)
        if (FarmPoint* p = plot.get(); p && p->ani) p->ani->SetTrigger("disappear");
    gameManager->setState("normal");
    FarmingDisappear();
    if (onFarmMode) onFarmMode(false);
}

void FarmMode::FarmingDisappear() {
    if (engine::Animator* a = FarmingAni.get(); a && !a->isInState("in")) a->SetTrigger("in");
}

void FarmMode::FarmingAppear() {
    if (engine::Animator* a = FarmingAni.get(); a && !a->isInState("out")) a->SetTrigger("out");
}

} // namespace game::minigames

/*
 * Turns two key presses into calls on the linked PlayerExperience, behind a setting that Start
 * reads once, so a change to it while the component runs has no effect.
 */
#include "game/progression/DeveloperExperienceKeys.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/storage/StorageModule.h"
#include "game/progression/PlayerExperience.h"

namespace game {

void DeveloperExperienceKeys::Start() {
    auto* storage = engine::StorageModule::of(engine());
    // Without a storage module, or with the setting absent, the keys stay off.
    enabled_ = storage && storage->settings().getInt(kSetting, 0) == 1;
    if (enabled_) log().info("DeveloperKeys: F9 adds 100 experience, F10 logs the level");
}

void DeveloperExperienceKeys::Update() {
    PlayerExperience* xp = experience.get();
    if (!enabled_ || !xp) return;
    if (input().keyDown("F9")) xp->Add100Experience();
    if (input().keyDown("F10")) xp->PrintLevelInfo();
}

} // namespace game

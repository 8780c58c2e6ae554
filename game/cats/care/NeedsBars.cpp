/*
 * Copies a cat's record into progress bars: hunger as a plain value, attitude as experience within
 * the range of its level. SetUp places a bar at once, while Increase starts a timed rise that the
 * bar itself carries out. The attitude bar reports each level passed through levelUpEvent, and a
 * listener added here changes the label.
 */
#include "game/cats/care/NeedsBars.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "game/cats/CatLevelInfo.h"
#include "game/core/CatInfo.h"
#include "game/widgets/ProgressBarController.h"

#include <vector>

namespace game {

void HungerBarController::SetUp(const CatInfo& catInfo) {
    ProgressBarController* b = progressBar.get();
    if (!b) return;
    b->current = float(catInfo.hunger);
    b->changeTo = b->current;
    // With hunger 40 and a maximum of 100 the label reads "40/100"; the cast drops any fraction of
    // the maximum.
    b->SetContent(std::to_string(catInfo.hunger) + "/" + std::to_string(int(b->maximum)));
}

void HungerBarController::remapRefs(const engine::RefRemap& map) {
    map.apply(progressBar);
}

std::string AttitudeBarController::levelLabel(int32_t level) {
    return std::to_string(level) + "级";
}

void AttitudeBarController::Awake() {
    if (!progressBar)
        if (engine::GameObject* child = gameObject().find("ProgressBar"))
            progressBar = child->getComponent<ProgressBarController>();
    if (!progressBar)
        log().warning("Attitude bar \"" + gameObject().name() + "\" has no child \"ProgressBar\"");
}

ProgressBarController* AttitudeBarController::bar() {
    ProgressBarController* b = progressBar.get();
    // The listener is added on first use, so a bar assigned after Awake gets it too, and the flag
    // keeps repeated calls from adding a second one.
    if (b && !listening_) {
        listening_ = true;
        b->levelUpEvent.addListener([this](CatLevelInfo step) {
            if (ProgressBarController* p = progressBar.get()) p->SetContent(levelLabel(step.num));
        });
    }
    return b;
}

void AttitudeBarController::SetUp(const CatInfo& catInfo) {
    ProgressBarController* b = bar();
    if (!b) return;
    AttitudeRange range = attitudeStep(catInfo.level);
    // The label takes the level from the looked-up step, not from the record, so that it matches
    // the range even when the record's level was clamped.
    b->SetContent(levelLabel(range.level));
    b->minimum = float(range.minimum);
    b->maximum = float(range.maximum);
    b->current = float(catInfo.exp);
    // The next rise starts from what the record says, not from an older target.
    b->changeTo = b->current;
}

void AttitudeBarController::Increase(int32_t exp) {
    ProgressBarController* b = bar();
    if (!b) return;
    // The level table is copied into a vector once, on the first call, and reused for later rises.
    static const std::vector<CatLevelInfo> steps(kAttitudeLevels.begin(), kAttitudeLevels.end());
    b->Increase(float(exp), steps, 1);
}

// SetUp does not check this itself: a caller that runs it every frame must ask here first, or it
// would overwrite the rise in progress.
bool AttitudeBarController::rising() const {
    ProgressBarController* b = progressBar.get();
    return b && b->isLerping;
}

void AttitudeBarController::remapRefs(const engine::RefRemap& map) {
    map.apply(progressBar);
}

} // namespace game

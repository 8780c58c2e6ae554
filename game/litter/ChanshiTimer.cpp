/*
 * Measures the wait from the device clock and shows it on the button, label and fill. Everything
 * shown is derived in refresh from chanshiTime, so time spent with the game closed counts too.
 * Start, Update and Reset all go through refresh, while setLoadedTime only stores the time.
 */
#include "game/litter/ChanshiTimer.h"

#include "engine/base/Log.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DateText.h"
#include "game/litter/LitterRules.h"

#include <cmath>

namespace game {

void ChanshiTimer::Reset() {
    chanshiTime = clock().now();
    // Refreshed at once, so ready() is already up to date when this returns.
    refresh();
}

void ChanshiTimer::setLoadedTime(const engine::DateTime& saved) {
    chanshiTime = saved;
    // The minimum date stays in place until Start or Reset replaces it, so a save has to be loaded
    // before Start.
    if (isMinimumDate(saved)) return; // a new save: Start begins the wait
    engine::DateTime now = clock().now();
    if (saved.secondsSince(now) > 0) {
        log().warning("ChanshiTimer: the saved chanshiTime " + formatSaveDate(saved) +
                      " lies after the device clock; the wait starts now");
        chanshiTime = now;
    }
}

void ChanshiTimer::Start() {
    if (isMinimumDate(chanshiTime)) chanshiTime = clock().now();
    started_ = true;
    refresh();
}

void ChanshiTimer::Update() {
    refresh();
}

void ChanshiTimer::refresh() {
    engine::DateTime now = clock().now();
    interval = now.secondsSince(chanshiTime);
    chanshiInterval = interval;
    double left = fullTime - chanshiInterval;
    auto* button = chanshiButton.get();
    if (auto* text = timeText.get()) text->setText(litter::scoopLabel(left));
    if (left <= 0) {
        hours = 0;
        if (auto* f = fill.get()) f->setFillAmount(0);
        if (button) {
            button->setInteractable(true);
            // A gentle bob so a waiting scoop is easy to spot; real time, so it runs under any panel.
            float s = 1 + 0.06f * float(std::sin(time().unscaledTime * 4.0));
            button->transform().setLocalScale({s, s, 1});
        }
        return;
    }
    // Whole hours, rounded down: 3600 seconds left give 1, 3599 give 0.
    hours = int32_t(int64_t(left) / 3600);
    // After 900 of 3600 seconds the fill is 0.75.
    if (auto* f = fill.get()) f->setFillAmount(float(1 - chanshiInterval / fullTime));
    if (button) {
        button->setInteractable(false);
        // Undoes the bob, which would otherwise leave the button at its last scale when a new wait
        // begins.
        button->transform().setLocalScale({1, 1, 1});
    }
}

void ChanshiTimer::remapRefs(const engine::RefRemap& map) {
    map.apply(fill);
    map.apply(chanshiButton);
    map.apply(timeText);
}

} // namespace game

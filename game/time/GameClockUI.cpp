/*
 * Keeps a label showing a running date and time. A base time, from the network source or the
 * device clock, is stored with the unscaled time of its arrival, and a coroutine steps the label
 * on from there. Start picks the source and subscribes to it; OnDestroy takes the subscription
 * back. The generation counter ties a coroutine to the base or the showing it was started for, and
 * stays 0 until a first time is known.
 */
#include "game/time/GameClockUI.h"

#include "engine/core/Coroutine.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

#include <cstdio>

namespace game {

std::string GameClockUI::format(const engine::DateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d-%02d-%02d %02d:%02d:%02d", t.year % 100, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

NetworkTimeSource* GameClockUI::source() const {
    return dynamic_cast<NetworkTimeSource*>(timeSource.get());
}

void GameClockUI::Start() {
    if (auto* text = timeText.get()) text->setText(kWaitingText);
    if (!timeSource) timeSource = findNetworkTimeSource(engine());
    if (NetworkTimeSource* s = source()) {
        // The listener captures this, so OnDestroy has to remove it before the label is gone.
        listener_ = s->subscribeNetworkTime([this](const engine::DateTime& t) { UpdateClockDisplay(t); });
        subscribed_ = true;
        if (auto known = s->networkTime()) UpdateClockDisplay(*known);
        return;
    }
    if (timeSource)
        log().warning("GameClockUI: the time source is no network clock; showing the device clock");
    deviceFallback_ = true;
    UpdateClockDisplay(clock().now());
}

void GameClockUI::OnEnable() {
    if (generation_ == 0) return; // no time yet: Start or the first notification begins it
    // Catches up on the time spent hidden: a base of 14:05:09 taken at 100 s reads 14:05:39 when
    // the label returns at 130 s.
    currentTime = base_.addSeconds(time().unscaledTime - baseAt_);
    show();
    tickId_ = StartCoroutine(tick(++generation_));
}

void GameClockUI::OnDestroy() {
    if (!subscribed_) return;
    if (NetworkTimeSource* s = source()) s->unsubscribeNetworkTime(listener_);
    subscribed_ = false;
}

void GameClockUI::remapRefs(const engine::RefRemap& map) {
    map.apply(timeText);
    map.apply(timeSource);
}

void GameClockUI::UpdateClockDisplay(const engine::DateTime& t) {
    base_ = t;
    baseAt_ = time().unscaledTime;
    currentTime = t;
    show();
    // One running step per clock: a new time replaces the old step rather than adding one.
    if (tickId_) StopCoroutine(tickId_);
    tickId_ = StartCoroutine(tick(++generation_));
}

void GameClockUI::show() {
    if (auto* text = timeText.get()) text->setText(format(currentTime));
}

engine::Coroutine GameClockUI::tick(uint64_t generation) {
    while (generation == generation_) {
        co_await engine::WaitForSecondsRealtime{1.0f};
        // The generation may have moved on during the wait; without this second check an outdated
        // step would draw once more.
        if (generation != generation_) break;
        // With no network clock in the game the device clock is the time, also when it is changed.
        currentTime = deviceFallback_ ? clock().now() : base_.addSeconds(time().unscaledTime - baseAt_);
        show();
    }
}

} // namespace game

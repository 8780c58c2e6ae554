/*
 * Switches the two lights together when the clock's hour crosses into or out of night.
 */
#include "game/scenes/demo/NightLighting.h"

#include "engine/base/Log.h"
#include "engine/core/DeviceClock.h"
#include "engine/render/Light2D.h"
#include "game/scenes/demo/DemoLayout.h"

namespace game::demo {

void NightLighting::apply() {
    int hour = clock().now().hour;
    bool night = hour >= kNightStartsAtHour || hour < kNightEndsAtHour;
    // applied_ lets the first call through even by day, when night already equals the initial
    // night_.
    if (applied_ && night == night_) return;
    night_ = night;
    applied_ = true;
    if (auto* a = ambient_.get()) a->setEnabled(night);
    if (auto* l = lamp_.get()) l->setEnabled(night);
    log().info(night ? "Demo: night falls, the lamp glows" : "Demo: daytime, the lamp is off");
}

} // namespace game::demo

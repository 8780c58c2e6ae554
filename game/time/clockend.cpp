/*
 * Passes the end of an animation on: Awake registers a handler under the event's name, which calls
 * clockFinished(), and that tells the component first and the function second.
 */
#include "game/time/clockend.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "game/time/ClockFinishedListener.h"

#include <any>
#include <string>

namespace game {

void clockend::Awake() {
    // Animator events nobody registered by name are sent to the object's components as messages.
    onMessage(kEventName,
              [](engine::Component& self, const std::any&) { static_cast<clockend&>(self).clockFinished(); });
}

void clockend::remapRefs(const engine::RefRemap& map) {
    map.apply(story04Controller);
}

void clockend::clockFinished() {
    ++timesFinished_;
    // Casting null gives null, so an empty reference and a component of another type are the same
    // case below.
    auto* listener = dynamic_cast<ClockFinishedListener*>(story04Controller.get());
    if (listener) listener->clockFinished();
    if (onClockFinished) onClockFinished();
    if (!listener && !onClockFinished && !warned_) {
        warned_ = true;
        log().warning("clockend on '" + gameObject().name() +
                      "': no listener for the end of the clock animation");
    }
}

} // namespace game

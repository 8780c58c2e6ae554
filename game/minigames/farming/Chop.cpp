/*
 * Counts taps down to the next branch and moves the tree's skeleton between its shake and its idle
 * loop. Each call of chopping restarts the shake; the end event, or the completed shake when the
 * skeleton has no such event, leads back through idle. Start must run first, as it looks up the
 * event and attaches both listeners.
 */
#include "game/minigames/farming/Chop.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace game::minigames {

void Chop::remapRefs(const engine::RefRemap& map) {
    map.apply(skeletonAnimation);
    map.apply(dropParent);
}

void Chop::Start() {
    engine::SkeletonAnimation* s = skeletonAnimation.get();
    if (!s || !s->isValid()) return;
    eventData = s->skeletonData()->findEvent(eventName);
    s->addEventListener([this](const engine::TrackEntry&, const engine::SkeletonEvent& e) {
        if (logDebugMessage) log().info("Event fired! " + e.name);
        if (eventData && e.data == eventData) idle();
    });
    // A shake without its end event still settles back into the idle sway.
    s->addCompleteListener([this](const engine::TrackEntry& entry) {
        if (!eventData && entry.animationName() == "shake") idle();
    });
    playIdleAnimation();
}

engine::GameObject* Chop::chopping() {
    playShakeAnimation();
    // A tap that finds a count left only uses it up; the drop comes on the tap that finds 0, so an
    // interval of 4 means a branch on the fifth tap.
    if (shakeTimes >= 1) {
        --shakeTimes;
        return nullptr;
    }
    engine::GameObject* dropped = nullptr;
    if (branch) {
        engine::GameObject* under = dropParent ? dropParent.get() : &gameObject();
        float x = random().range(-1.0f, 1.0f);
        dropped = scene().Instantiate(*branch, under);
        if (dropped) {
            engine::Vec3 base = transform().position();
            // Under the tree x is a local offset; under another parent it is added in world space
            // and then converted to that parent's space.
            engine::Vec3 local = under == &gameObject()
                                     ? engine::Vec3{x, 0, 0}
                                     : under->transform().inverseTransformPoint({base.x + x, base.y, base.z});
            dropped->transform().setLocalPosition(local);
        }
    }
    maxTimes *= 2;
    // The interval 8 doubles to 16 and is redrawn. A drawn value is at least 10 and doubles to 20
    // or more, so each later drop redraws too.
    if (maxTimes >= 11) maxTimes = random().range(10, 20);
    shakeTimes = maxTimes;
    return dropped;
}

void Chop::idle() {
    playIdleAnimation();
}

void Chop::playShakeAnimation() {
    if (engine::SkeletonAnimation* s = skeletonAnimation.get()) {
        s->SetAnimation(0, "shake", false);
        s->setTimeScale(1);
    }
}

void Chop::playIdleAnimation() {
    engine::SkeletonAnimation* s = skeletonAnimation.get();
    if (!s || s->currentAnimationName(0) == "idle") return;
    s->SetAnimation(0, "idle", true);
    s->setTimeScale(1);
}

} // namespace game::minigames

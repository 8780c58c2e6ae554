/*
 * Connects the animations to the fishing logic: Start() registers four named handlers on the
 * fish's animator and one listener on the skeleton. Animator events pass through small relay
 * methods to Fishing and fish, where they make ripples, end nibbles, and open or close the catch
 * window. Skeleton events that match eventData make ripples around the fish. Events can come after
 * the hook was pulled, so those that change the fish depend on its state.
 */
#include "game/minigames/fishing/fishAni.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/minigames/fishing/Fishing.h"
#include "game/minigames/fishing/fish.h"

namespace game::minigames {

void fishAni::remapRefs(const engine::RefRemap& map) {
    map.apply(skeletonAnimation);
    map.apply(fishing);
    map.apply(m_fish);
    map.apply(fish_);
}

void fishAni::Start() {
    // Comes first because the return below, taken without a valid skeleton, would otherwise cost
    // the fish its nibble and bite events.
    listenToAnimator();
    engine::SkeletonAnimation* s = skeletonAnimation.get();
    if (!s || !s->isValid()) return;
    eventData = s->skeletonData()->findEvent(eventName);
    if (!eventData)
        log().warning("The fish skeleton has no event \"" + eventName + "\": the fish makes no ripples");
    listener_ = s->addEventListener([this](const engine::TrackEntry&, const engine::SkeletonEvent& e) {
        if (logDebugMessage) log().info("Event fired! " + e.name);
        // Events are matched by pointer to their data; the null test keeps an eventName that was
        // not found from matching.
        if (eventData && e.data == eventData) waveRound();
    });
}

void fishAni::listenToAnimator() {
    fish* f = m_fish.get();
    engine::Animator* a = f ? f->ani.get() : nullptr;
    if (!a) return;
    a->addEventHandler("wave", [this](const engine::AnimatorEvent&) { wave(); });
    a->addEventHandler("ReturnWaitForTest", [this](const engine::AnimatorEvent&) { ReturnWaitForTest(); });
    a->addEventHandler("catchAble", [this](const engine::AnimatorEvent&) { catchAble(); });
    a->addEventHandler("escape", [this](const engine::AnimatorEvent&) { escape(); });
}

void fishAni::wave() {
    if (Fishing* f = fishing.get()) f->wave();
}

void fishAni::ReturnWaitForTest() {
    if (fish* f = m_fish.get()) f->ReturnWaitForTest();
}

void fishAni::catchAble() {
    fish* f = m_fish.get();
    // Only a bite still at the hook opens the window (a pulled hook already ended it).
    if (!f || f->curState != StateTypeFish::test || !f->waitForTest) return;
    f->catchable = true;
    log().info("catchable");
}

void fishAni::escape() {
    fish* f = m_fish.get();
    if (!f || f->curState != StateTypeFish::test) return;
    f->catchable = false;
    f->eat = false;
    log().info("escape");
}

void fishAni::waveRound() {
    engine::GameObject* at = fish_.get();
    if (!waterWave || !at) return;
    engine::GameObject* pond = m_fish && m_fish->pool ? m_fish->pool.get() : nullptr;
    // The parent is pool rather than the fish, so the ripple does not swim along with it.
    scene().Instantiate(*waterWave, at->transform().position(), pond);
}

} // namespace game::minigames

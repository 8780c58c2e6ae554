/*
 * Runs one ripple from start to removal. Start() ties both the end event and the animation's
 * completion to disappear(), and removes the ripple at once when there is no valid skeleton.
 * LateUpdate() takes the ring's size and alpha from the animation's progress, so they keep in step
 * at any playing speed.
 */
#include "game/minigames/fishing/wave.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace game::minigames {

void wave::remapRefs(const engine::RefRemap& map) {
    map.apply(skeletonAnimation);
    map.apply(ring);
}

void wave::Start() {
    engine::SkeletonAnimation* s = skeletonAnimation.get();
    if (!s || !s->isValid()) {
        disappear();
        return;
    }
    if (s->currentAnimationName(0).empty()) s->SetAnimation(0, "ripple", false);
    eventData = s->skeletonData()->findEvent(eventName);
    s->addEventListener([this](const engine::TrackEntry&, const engine::SkeletonEvent& e) {
        if (logDebugMessage) log().info("Event fired! " + e.name);
        if (eventData && e.data == eventData) disappear();
    });
    s->addCompleteListener([this](const engine::TrackEntry&) { disappear(); });
}

void wave::LateUpdate() {
    engine::SkeletonAnimation* s = skeletonAnimation.get();
    engine::SpriteRenderer* r = ring.get();
    if (!s || !r) return;
    float t = std::clamp(s->pose(0).progress, 0.0f, 1.0f);
    // Growth slows towards the end: with the default scales, t = 0.5 gives 0.3 + 1.3 * 0.75 =
    // 1.275.
    float scale = startScale + (endScale - startScale) * (1 - (1 - t) * (1 - t));
    r->transform().setLocalScale({scale, scale * 0.55f, 1}); // a ring lying on the water
    engine::Color c = r->color();
    c.a = startAlpha * (1 - t);
    r->setColor(c);
}

void wave::disappear() {
    // The event and the completion can both arrive for one ripple; the test keeps the second from
    // destroying it again.
    if (!gameObject().isDestroying()) engine::Destroy(&gameObject());
}

} // namespace game::minigames

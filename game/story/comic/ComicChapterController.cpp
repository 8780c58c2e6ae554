/*
 * Moves a comic page under the player's finger or by a timed glide, and links the dialogue's
 * signals to its buttons. Awake and Start lead messages and animator events to the same handlers,
 * so either source drives the dialogue. Drags and glides both write through setPageY, and a
 * running glide shuts drags out. A stop closes itself in onPageDrag and stays closed until its
 * release function undoes exactly what was switched off there.
 */
#include "game/story/comic/ComicChapterController.h"

#include "engine/base/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace game {

void ComicChapterController::Awake() {
    if (!transform) transform = &engine::ui::rectTransformOf(gameObject());
    onMessage("clickToTalk", [](Component& self, const std::any&) {
        static_cast<ComicChapterController&>(self).clickToTalk();
    });
    onMessage("dialogBegin", [](Component& self, const std::any&) {
        static_cast<ComicChapterController&>(self).dialogBegin();
    });
    onMessage("dialogEnd", [](Component& self, const std::any&) {
        static_cast<ComicChapterController&>(self).dialogEnd();
    });
}

void ComicChapterController::Start() {
    // The animator keeps these handlers, so they hold a Ref and do nothing once the controller is
    // gone.
    engine::Ref<ComicChapterController> self = this;
    if (engine::Animator* a = animator.get()) {
        a->addEventHandler("dialogBegin", [self](const engine::AnimatorEvent&) {
            if (self) self->dialogBegin();
        });
        a->addEventHandler("dialogEnd", [self](const engine::AnimatorEvent&) {
            if (self) self->dialogEnd();
        });
    }
    if (ComicPageDrag* d = pageDrag.get(); d && !d->chapter) d->chapter = this;
}

void ComicChapterController::remapRefs(const engine::RefRemap& map) {
    map.apply(transform);
    map.apply(pageDrag);
    map.apply(animator);
    map.apply(maskAnimator);
    map.apply(screenButton);
    map.apply(endbutton);
    map.apply(houseWay);
}

float ComicChapterController::pageY() const {
    engine::ui::RectTransform* t = transform.get();
    return t ? t->anchoredPosition().y : 0;
}

void ComicChapterController::setPageY(float y) {
    if (engine::ui::RectTransform* t = transform.get()) t->setAnchoredPosition({0, y});
}

void ComicChapterController::onPageDrag(engine::Vec2 delta) {
    engine::ui::RectTransform* t = transform.get();
    if (!t || !dragable || closing_ || gliding()) return;
    // A NaN would fail every comparison below, slip past all the limits and become the page's
    // position.
    if (!std::isfinite(delta.y)) return;
    float y = t->anchoredPosition().y + delta.y;
    if (y < bottomY) y = bottomY;
    // From -2400 a movement of 50 gives -2350, past -2378.149, so the page is set back to the
    // stop. The second test then sees the corrected height, so with the default heights one long
    // drag cannot skip the first stop.
    if (y > firstStopY && !switch0) {
        y = firstStopY;
        if (ComicPageDrag* d = pageDrag.get()) d->setEnabled(false);
    }
    if (y > secondStopY && !switch1) {
        y = secondStopY;
        dragable = false;
    }
    if (y > endY) y = endY;
    setPageY(y);
}

void ComicChapterController::glideTo(float y, float seconds) {
    if (!transform || !std::isfinite(y)) return;
    glideFrom_ = pageY();
    // Only the outer limits apply: a glide can pass a stop that has not been released.
    glideTo_ = std::clamp(y, bottomY, endY);
    glideElapsed_ = 0;
    // The minimum avoids a division by zero in LateUpdate and keeps gliding() true until the page
    // has been placed.
    glideSeconds_ = std::max(seconds, 0.01f);
}

void ComicChapterController::LateUpdate() {
    if (!gliding()) return;
    glideElapsed_ += time().unscaledDeltaTime;
    float t = std::min(1.0f, glideElapsed_ / glideSeconds_);
    // Fast at first, slow at the end: at half the time t is 0.5 and eased 0.75, so a glide from
    // -2000 to -1000 stands at -1250.
    float eased = 1 - (1 - t) * (1 - t);
    setPageY(glideFrom_ + (glideTo_ - glideFrom_) * eased);
    if (t >= 1) glideSeconds_ = 0;
}

void ComicChapterController::releaseFirstStop() {
    switch0 = true;
    if (ComicPageDrag* d = pageDrag.get()) d->setEnabled(true);
}

void ComicChapterController::releaseSecondStop() {
    switch1 = true;
    dragable = true;
}

void ComicChapterController::dialogBegin() {
    if (engine::GameObject* b = screenButton.get()) b->SetActive(true);
}

void ComicChapterController::clickToTalk() {
    if (engine::GameObject* b = screenButton.get()) b->SetActive(false);
    if (engine::Animator* a = animator.get()) a->SetTrigger("a");
}

void ComicChapterController::dialogEnd() {
    if (engine::GameObject* b = endbutton.get()) b->SetActive(true);
}

void ComicChapterController::closeScene() {
    if (closing_) return;
    closing_ = true;
    if (engine::Animator* m = maskAnimator.get()) m->SetTrigger("close");
    // Taken at the press and checked again after the delay, since the object may be gone by then.
    engine::Ref<loadNextScene> way = houseWay;
    Invoke(
        [this, way] {
            if (loadNextScene* l = way.get()) {
                l->loadNext();
                return;
            }
            log().warning("story: the chapter has no way back to the house; the scene stays");
            // Lets the end button be pressed again and drags count once more.
            closing_ = false;
        },
        kCloseDelay, true);
}

} // namespace game

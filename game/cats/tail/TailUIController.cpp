/*
 * Fades the tail game's overlay in and out and switches the tail's controller along with it. The
 * bar's maximumEvent leads to FadeOut, and the end of the group's fade raises CompleteEvent for
 * whoever runs the game. fadingOut_ makes one fade-out of many reports.
 */
#include "game/cats/tail/TailUIController.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "game/cats/tail/TailController.h"
#include "game/widgets/ProgressBarController.h"

namespace game {

void TailUIController::Start() {
    if (ProgressBarController* bar = progressBarController.get(); bar && !listening_) {
        listening_ = true;
        bar->maximumEvent.addListener([this](float) { FadeOut(); });
    }
    // The tail stays off until FadeIn, so a drag cannot fill the bar before the overlay has come
    // in.
    setWagging(false);
}

void TailUIController::setWagging(bool on) {
    // A tail that is found is kept, so the scene is searched again only while there is none.
    if (!tail) tail = scene().findObjectOfType<TailController>(true);
    if (TailController* wag = tail.get()) wag->setEnabled(on);
}

void TailUIController::fadePictures(float alpha) {
    auto& tweens = engine::TweenManager::of(engine());
    for (auto* o : {bgGO.get(), tailGO.get()})
        if (o)
            if (auto* sr = o->getComponent<engine::SpriteRenderer>()) {
                // A fade still running on this picture is dropped first, or two tweens would write
                // the same opacity.
                tweens.killTweensOf(*sr);
                tweens.fade(*sr, alpha, kFadeSeconds).setUpdate(true);
            }
}

void TailUIController::FadeIn() {
    // Clearing the flag lets a later full bar fade the overlay out again.
    fadingOut_ = false;
    fadePictures(1);
    if (engine::ui::CanvasGroup* group = UICanvas.get()) {
        auto& tweens = engine::TweenManager::of(engine());
        tweens.killTweensOf(*group);
        tweens.fade(*group, 1, kFadeSeconds).setUpdate(true);
    }
    setWagging(true);
}

void TailUIController::FadeOut() {
    if (fadingOut_) return; // the bar reports its maximum on every frame of its change
    fadingOut_ = true;
    setWagging(false);
    fadePictures(0);
    engine::ui::CanvasGroup* group = UICanvas.get();
    if (!group) {
        // With no group there is no fade to wait for, so the event is raised at once; otherwise
        // the game would stay at this stage.
        CompleteEvent.invoke();
        return;
    }
    auto& tweens = engine::TweenManager::of(engine());
    tweens.killTweensOf(*group);
    // Only the group's fade carries the callback; the pictures' fades have the same length and
    // were started just before.
    tweens.fade(*group, 0, kFadeSeconds).setUpdate(true).onComplete([this] { CompleteEvent.invoke(); });
}

void TailUIController::remapRefs(const engine::RefRemap& map) {
    map.apply(bgGO);
    map.apply(tailGO);
    map.apply(UICanvas);
    map.apply(progressBarController);
    map.apply(tail);
}

} // namespace game

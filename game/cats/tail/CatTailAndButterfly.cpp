/*
 * Runs the tail game as two coroutines joined by an event. Start launches flyIn, which ends by
 * fading the overlay in; the overlay's CompleteEvent launches flyOut, which ends by loading the
 * return scene. step_ records the stage reached, and each wait is computed from the path duration
 * of the object then moving.
 */
#include "game/cats/tail/CatTailAndButterfly.h"

#include "engine/anim/PathAnimator.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/cats/tail/GrandmaCameraController.h"
#include "game/cats/tail/TailUIController.h"

namespace game {

void CatTailAndButterfly::Start() {
    engine().time().timeScale = 1;
    // An animator that already has a path keeps it; splineIn only fills the gap, and does so
    // before flyIn reads the duration.
    if (engine::PathAnimator* fly = butterfly.get(); fly && splineIn && !fly->path())
        fly->setPath(splineIn.get());
    if (TailUIController* ui = tailUI.get())
        ui->CompleteEvent.addListener([this] {
            step_ = Step::FlyingOut;
            StartCoroutine(flyOut());
        });
    if (engine::GameObject* shadow = grandmaShadow.get()) shadow->SetActive(false);
    StartCoroutine(flyIn());
}

engine::Coroutine CatTailAndButterfly::flyIn() {
    engine::PathAnimator* fly = butterfly.get();
    // With waitSeconds 1 and a path of 3 seconds the overlay comes after 4; without a butterfly
    // only waitSeconds is left.
    co_await engine::WaitForSecondsRealtime{waitSeconds + (fly ? fly->duration() : 0)};
    step_ = Step::Wagging;
    if (TailUIController* ui = tailUI.get()) ui->FadeIn();
}

engine::Coroutine CatTailAndButterfly::flyOut() {
    float path = 0;
    if (engine::PathAnimator* fly = butterfly.get()) {
        // The path is swapped before the restart and before the duration is read, so the wait
        // below fits the flight out. With no splineOut the current path is flown again.
        if (engine::SplinePath* out = splineOut.get()) fly->setPath(out);
        fly->Restart(true);
        path = fly->duration();
    }
    co_await engine::WaitForSecondsRealtime{waitSeconds + path};
    step_ = Step::Shadow;
    float shadowPath = 0;
    if (engine::GameObject* shadow = grandmaShadow.get()) {
        // The shadow was hidden in Start; it is made active before its animator restarts. Without
        // an animator shadowPath stays 0 and only waitSeconds passes.
        shadow->SetActive(true);
        if (auto* walk = shadow->getComponent<engine::PathAnimator>()) {
            walk->Restart(true);
            shadowPath = walk->duration();
        }
    }
    if (GrandmaCameraController* dream = grandmaCamera.get()) dream->setEnabled(true);
    co_await engine::WaitForSecondsRealtime{waitSeconds + shadowPath};
    step_ = Step::Leaving;
    if (!engine().scenes().LoadScene(returnScene))
        log().warning("Tail game: no scene \"" + returnScene + "\" to go back to");
}

void CatTailAndButterfly::remapRefs(const engine::RefRemap& map) {
    map.apply(butterfly);
    map.apply(splineOut);
    map.apply(splineIn);
    map.apply(tailUI);
    map.apply(grandmaShadow);
    map.apply(grandmaCamera);
}

} // namespace game

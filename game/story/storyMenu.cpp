/*
 * Switches the menu panel and runs the way out of the scene. closeScene() claims the scene change,
 * starts the mask and leaves the wait and the loading to the coroutine leave().
 */
#include "game/story/storyMenu.h"

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace game {

void storyMenu::showMenu() {
    // Keeps the menu from opening over a scene that is already closing.
    if (change_.pending()) return;
    if (engine::GameObject* m = menu.get()) m->SetActive(true);
}

void storyMenu::hideMenu() {
    if (engine::GameObject* m = menu.get()) m->SetActive(false);
}

void storyMenu::closeScene() {
    if (!change_.claim()) return;
    // Without a mask only the animation is dropped; the wait and the loading still follow.
    if (engine::Animator* mask = maskAnimator.get()) {
        mask->gameObject().SetActive(true);
        mask->SetTrigger("close");
    }
    StartCoroutine(leave());
}

engine::Coroutine storyMenu::leave() {
    co_await engine::WaitForSecondsRealtime{kCloseSeconds};
    if (!engine().scenes().LoadScene(kHouseScene)) log().error("storyMenu: no house scene to go back to");
}

void storyMenu::remapRefs(const engine::RefRemap& map) {
    map.apply(menu);
    map.apply(maskAnimator);
}

} // namespace game

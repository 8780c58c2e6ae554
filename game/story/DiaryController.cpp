/*
 * Turns a press on a diary entry into a scene change, checking the chapter and the build before it
 * commits to leaving.
 */
#include "game/story/DiaryController.h"

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <cstdio>

namespace game {

// 3 gives "Story_03"; 6 and anything outside 1 to 7 give an empty string, which loadScene treats
// as no chapter.
std::string DiaryController::chapterScene(int chapter) {
    const bool known = (chapter >= 1 && chapter <= 5) || chapter == 7;
    if (!known) return {};
    char name[16];
    std::snprintf(name, sizeof name, "Story_%02d", chapter);
    return name;
}

void DiaryController::loadScene(int index) {
    if (change_.pending()) return;
    const std::string scene = chapterScene(index);
    if (scene.empty()) {
        log().warning("DiaryController: no chapter " + std::to_string(index) + " in the diary");
        return;
    }
    if (engine().scenes().buildIndexOf(scene) < 0) {
        log().warning("DiaryController: this build has no scene \"" + scene + "\"; the diary stays open");
        if (unavailable) unavailable(index);
        return;
    }
    // Claimed only after both checks, so a chapter that cannot open leaves the other entries and
    // the close button working.
    if (!change_.claim()) return;
    if (saveBeforeLeaving) saveBeforeLeaving();
    if (engine::Animator* mask = animator.get()) {
        mask->gameObject().SetActive(true);
        mask->SetTrigger("close");
    }
    StartCoroutine(leaveFor(scene));
}

// Takes the name by value because the coroutine resumes after loadScene's local string is gone.
engine::Coroutine DiaryController::leaveFor(std::string scene) {
    co_await engine::WaitForSecondsRealtime{kCloseSeconds};
    engine().scenes().LoadSceneAsync(scene);
}

void DiaryController::closeDiary() {
    if (change_.pending()) return;
    gameObject().SetActive(false);
}

void DiaryController::remapRefs(const engine::RefRemap& map) {
    map.apply(animator);
}

} // namespace game

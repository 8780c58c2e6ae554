#include "game/story/chapter03/Story03Controller.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScratchCard.h"

namespace game {

void Story03Controller::remapRefs(const engine::RefRemap& map) {
    ComicChapterController::remapRefs(map);
    map.apply(button);
    map.apply(dear31ErasureDemo);
}

void Story03Controller::Update() {
    Dear31ErasureDemo* demo = dear31ErasureDemo.get();
    bool atPhoto = !dragable && !switch1;
    // The photo takes the finger only while the page waits at it; elsewhere a drag over it moves
    // the page.
    if (engine::ui::ScratchCard* card = demo ? demo->cardManager.get() : nullptr)
        card->setInteractable(atPhoto);
    if (!atPhoto) return;
    bool clean = demo && demo->m_progress > kCleanEnough;
    bool cannotRub = !demo || !demo->available();
    if (engine::GameObject* b = button.get(); b && (clean || cannotRub) && !b->activeSelf())
        b->SetActive(true);
}

void Story03Controller::reportRead() {
    releaseFirstStop();
}

void Story03Controller::drawComplete() {
    if (switch1) return; // pressed twice: the dialogue has already begun
    releaseSecondStop();
    if (engine::GameObject* b = button.get()) b->SetActive(false);
    if (engine::Animator* a = animator.get()) {
        a->setEnabled(true);
        a->SetTrigger("a");
    }
}

} // namespace game

/*
 * Turns cues from animations and buttons into animator triggers. It keeps no record of which cue
 * has run, so the order of the story rests with the callers. A reference that is not set is passed
 * over, and the rest of the cue still runs.
 */
#include "game/story/moveController.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "game/story/loadNextScene.h"

namespace game {

namespace {
void trigger(const engine::Ref<engine::Animator>& animator, const char* name) {
    if (auto* a = animator.get()) a->SetTrigger(name);
}
} // namespace

// The map is applied field by field, so a reference added to the class needs its own line here.
void moveController::remapRefs(const engine::RefRemap& map) {
    map.apply(phone);
    map.apply(phone1);
    map.apply(phone2);
    map.apply(move);
    map.apply(refuse);
    map.apply(button);
    map.apply(closeMask);
    map.apply(refuseButton);
    map.apply(m_loadNextScene);
}

void moveController::phoneOn() {
    trigger(phone, "on");
}

void moveController::phoneOff() {
    trigger(phone, "off");
    trigger(move, "b");
}

void moveController::phoneOn1() {
    trigger(phone1, "on");
}

void moveController::phoneOff1() {
    trigger(phone1, "off");
    trigger(move, "c");
}

void moveController::phoneOn2() {
    trigger(phone2, "chat");
}

void moveController::phoneOff2() {
    trigger(move, "d");
}

void moveController::phoneOn3() {
    trigger(button, "appear");
}

void moveController::refused() {
    trigger(refuse, "refuse");
    if (auto* image = refuseButton.get()) image->setEnabled(false);
}

void moveController::close() {
    trigger(closeMask, "close");
}

// Nothing is loaded here: only the target name changes, and loadNext reads it when it is called,
// so the name must be in place before then.
void moveController::skip() {
    trigger(closeMask, "close");
    if (auto* next = m_loadNextScene.get()) next->name = "mainScene";
}

} // namespace game

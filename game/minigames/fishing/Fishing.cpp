/*
 * Turns taps on the fishing spot into alternating casts and pulls, with m_hook remembering which
 * comes next. A cast shows the line and hook and sends the fish; a pull counts as a catch when the
 * fish's catchable flag is set. LateUpdate() reads the same flag for the cue.
 */
#include "game/minigames/fishing/Fishing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/minigames/fishing/fish.h"

namespace game::minigames {

void Fishing::remapRefs(const engine::RefRemap& map) {
    map.apply(fishLine);
    map.apply(fishHook);
    map.apply(m_fish);
    map.apply(biteCue);
}

void Fishing::LateUpdate() {
    engine::GameObject* cue = biteCue.get();
    if (!cue) return;
    bool biting = m_hook && m_fish && m_fish->catchable;
    if (cue->activeSelf() != biting) cue->SetActive(biting);
}

void Fishing::Start() {
    if (!m_hook) {
        if (fishLine) fishLine->SetActive(false);
        if (fishHook) fishHook->SetActive(false);
    }
}

void Fishing::fishing() {
    fish* f = m_fish.get();
    if (!m_hook) {
        if (fishLine) fishLine->SetActive(true);
        if (fishHook) fishHook->SetActive(true);
        wave();
        if (f) f->hookIn();
        m_hook = true;
        if (onCast) onCast();
        return;
    }
    // Cleared before the callbacks run, so a handler already finds the hook out of the water.
    m_hook = false;
    if (f && f->catchable) {
        f->caught();
        if (fishHook) fishHook->SetActive(false);
        if (onCaught) onCaught();
        return;
    }
    if (fishLine) fishLine->SetActive(false);
    if (fishHook) fishHook->SetActive(false);
    // Read before letGo(), which sets curState back to turn and would hide that the fish had
    // reached the hook.
    bool atTheHook = f && f->curState == StateTypeFish::test;
    if (f) f->letGo();
    if (atTheHook && onMissed) onMissed();
}

void Fishing::wave() {
    engine::GameObject* hook = fishHook.get();
    if (!waterWave || !hook) return;
    engine::GameObject* ripple = scene().Instantiate(*waterWave, hook);
    if (ripple) ripple->transform().setLocalPosition({0, 0, 0});
}

} // namespace game::minigames

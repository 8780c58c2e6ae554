/*
 * Plays menu sounds through audio sources found on the components' own objects, one on a click and
 * one on becoming active.
 */
#include "game/cats/care/CatMenuSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void CatMenuButtonController::Start() {
    auto* button = gameObject().getComponent<engine::ui::Button>();
    if (!button || wired_) return;
    // Guards against a second listener, which would play the sound twice per click. It stays false
    // while no button is found.
    wired_ = true;
    engine::GameObject* self = &gameObject();
    engine::Ref<engine::GameObject> holder(self);
    button->onClick.addListener([holder] {
        if (engine::GameObject* o = holder.get())
            if (auto* sound = o->getComponent<engine::AudioSource>()) sound->Play();
    });
}

void CatMenuController::OnEnable() {
    if (auto* sound = gameObject().getComponent<engine::AudioSource>()) sound->Play();
}

} // namespace game

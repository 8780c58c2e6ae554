/*
 * Keeps a tile's cover, picture and button in step with locked_, and turns a press into a message
 * that carries the sprite's name. Awake attaches the press listener; until unlock() runs, locked_
 * stays true.
 */
#include "game/litter/shitButton.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <string>

namespace game {

void shitButton::Awake() {
    if (auto* b = button.get()) {
        // The listener holds a Ref, checked on each press, instead of a bare `this`.
        engine::Ref<shitButton> self = this;
        b->onClick.addListener([self] {
            if (auto* s = self.get()) s->click();
        });
    }
}

void shitButton::unlock() {
    locked_ = false;
    if (auto* m = mask.get()) m->SetActive(false);
    if (auto* b = button.get()) b->setInteractable(true);
    if (auto* i = image.get()) i->gameObject().SetActive(true);
}

void shitButton::Lock() {
    locked_ = true;
    if (auto* m = mask.get()) m->SetActive(true);
    if (auto* b = button.get()) b->setInteractable(false);
    if (auto* i = image.get()) i->gameObject().SetActive(false);
}

void shitButton::click() {
    engine::ui::Image* i = image.get();
    // A missing image or sprite sends an empty name.
    std::string name = i && i->sprite() ? i->sprite()->name : std::string();
    SendMessageUpwards("clickShit", name);
}

void shitButton::remapRefs(const engine::RefRemap& map) {
    map.apply(image);
    map.apply(mask);
    map.apply(button);
}

} // namespace game

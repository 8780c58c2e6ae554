/*
 * Switches a piece's button and story picture together, so that unlock() and Lock() undo each
 * other; either reference may be unset, and the other part still changes.
 */
#include "game/story/storyButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void storyButton::unlock() {
    if (engine::ui::Button* b = button.get()) b->setInteractable(true);
    if (engine::ui::Image* img = storyImage.get()) img->gameObject().SetActive(true);
}

void storyButton::Lock() {
    if (engine::ui::Button* b = button.get()) b->setInteractable(false);
    if (engine::ui::Image* img = storyImage.get()) img->gameObject().SetActive(false);
}

void storyButton::remapRefs(const engine::RefRemap& map) {
    // All five references are passed on, including the optional ones.
    map.apply(storyImage);
    map.apply(itemImage);
    map.apply(text);
    map.apply(button);
    map.apply(hint);
}

} // namespace game

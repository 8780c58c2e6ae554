/*
 * Sets the "close" trigger; without a linked animator nothing happens.
 */
#include "game/story/comic/maskCloseButton.h"

namespace game {

void maskCloseButton::close() {
    if (engine::Animator* a = closeMask.get()) a->SetTrigger("close");
}

} // namespace game

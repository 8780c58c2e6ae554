/*
 * Hides the panel by switching off its own object.
 */
#include "game/story/contract.h"

#include "engine/core/GameObject.h"

namespace game {

void contract::disappare() {
    gameObject().SetActive(false);
}

} // namespace game

/*
 * Opens and closes the phone by switching its own object's active state.
 */
#include "game/phone/PhoneController.h"

#include "engine/core/GameObject.h"

namespace game {

void PhoneController::Open() {
    gameObject().SetActive(true);
}

void PhoneController::Close() {
    gameObject().SetActive(false);
}

} // namespace game

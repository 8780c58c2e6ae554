#include "game/minigames/farming/seedButton.h"

#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "game/cats/MouseController.h"

namespace game::minigames {

void seedButton::remapRefs(const engine::RefRemap& map) {
    map.apply(pointer);
    map.apply(image);
}

void seedButton::seedButtonPressed() {
    MouseController* p = pointer.get();
    if (!p) {
        log().warning("seedButton: no pointer controller to hold the seed");
        return;
    }
    engine::ui::Image* picture = image.get();
    engine::SpritePtr seed = picture ? picture->sprite() : nullptr;
    // Only a picture of its own can follow the pointer; a plain colour would be a stray box.
    if (seed && seed->isSolid()) seed = nullptr;
    if (inHand && !inHand->isSolid()) seed = inHand;
    p->plant = seed;
    p->crosshair1 = seed;
    p->crosshai2 = seed;
    p->crosshairTexture = seed;
    p->state = "plant";
    p->setEnabled(true);
}

} // namespace game::minigames

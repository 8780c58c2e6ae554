// A seed in the seed bag: pressing its button puts that seed in the pointer's hand (the pointer
// controller's state "plant", drawing the seed's picture), ready to be planted on dug soil.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine::ui {
class Image;
}

namespace game {
class MouseController;
}

namespace game::minigames {

class seedButton final : public engine::Component {
    ENGINE_COMPONENT(seedButton)
public:
    engine::Ref<MouseController> pointer; // the scene's pointer controller
    engine::Ref<engine::ui::Image> image; // the seed's picture
    // What the pointer shows while the seed is held (the packet drawn beside the pointer);
    // empty: the seed's picture itself.
    engine::SpritePtr inHand;

    void remapRefs(const engine::RefRemap& map) override;
    void seedButtonPressed();
};

} // namespace game::minigames

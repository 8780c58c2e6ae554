// A button's way to close a mask or overlay that plays its own "close" animation.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class maskCloseButton final : public engine::Component {
    ENGINE_COMPONENT(maskCloseButton)
public:
    engine::Ref<engine::Animator> closeMask;

    void remapRefs(const engine::RefRemap& map) override { map.apply(closeMask); }
    void close();
};

} // namespace game

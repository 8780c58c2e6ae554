// One plot of the farm. Untouched, its own collider (tag "farm") is on; dug, its soil shows and
// the soil's collider (tag "soil") is on instead; a planted plot shows its crop on the soil.
// Filling it in hides soil and crop and, once the filling has ended, switches the plot's own
// collider back on, so the same plot can be dug again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
namespace physics {
class Collider2D;
}
} // namespace engine

namespace game::minigames {

class FarmPoint final : public engine::Component {
    ENGINE_COMPONENT(FarmPoint)
public:
    engine::Ref<engine::GameObject> soil;
    engine::Ref<engine::SpriteRenderer> plant;
    engine::Ref<engine::Animator> ani; // taken from the plot itself at creation
    engine::Ref<engine::physics::Collider2D> soilCollider;
    // A dig or a fill is playing on this plot: its soil takes no taps until it ends.
    bool busy = false;

    void Awake() override;
    void remapRefs(const engine::RefRemap& map) override;

    void startEase();
    bool planted() const;
    // The plot's own collider (tag "farm").
    engine::physics::Collider2D* ownCollider() const;
    // The plot that holds `soilObject` (its soil, or a child of it), or null.
    static FarmPoint* holding(engine::GameObject& soilObject);
};

} // namespace game::minigames

/*
 * Ends a puff by two routes, the "disappear" message and a timer begun in Start, which meet in one
 * method.
 */
#include "game/widgets/smoke.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

smoke::smoke() {
    onMessage("disappear",
              [](engine::Component& self, const std::any&) { static_cast<smoke&>(self).disappear(); });
}

void smoke::Start() {
    if (maxLifetime > 0) Invoke([this] { disappear(); }, maxLifetime, /*unscaled=*/true);
}

void smoke::disappear() {
    // When both routes arrive, the later call does nothing.
    if (!gameObject().isDestroying()) engine::Destroy(&gameObject());
}

} // namespace game

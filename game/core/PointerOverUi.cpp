/*
 * Raycasts at the current pointer position and answers true at the first hit whose object still
 * exists on the given layer; without an enabled event system it answers false.
 */
#include "game/core/PointerOverUi.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace game {

bool pointerOverUiLayer(engine::Engine& engine, int uiLayer) {
    auto* events = engine::ui::EventSystem::of(engine);
    if (!events || !events->enabled()) return false;
    for (const auto& hit : events->raycastAll(engine.input().pointerPosition()))
        if (engine::GameObject* o = hit.gameObject.get(); o && o->layer() == uiLayer) return true;
    return false;
}

} // namespace game

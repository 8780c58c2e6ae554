/*
 * Tests every interface object under the pointer, not just the first hit, for one that lies on a
 * given layer.
 */
#include "game/widgets/PointerOverUi.h"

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

bool pointerOverUi(engine::Engine& engine) {
    const int uiLayer = engine.layers().nameToLayer("UI");
    // The sign test comes first, so an unknown layer name costs no ray cast.
    return uiLayer >= 0 && pointerOverUiLayer(engine, uiLayer);
}

} // namespace game

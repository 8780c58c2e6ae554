#include "game/house/view/HouseViewLinks.h"

#include "engine/core/Engine.h"
#include "game/core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "game/house/DragObject.h"

namespace game::house_view {

bool pointerOverInterface(engine::Engine& engine) {
    int uiLayer = engine.layers().nameToLayer("UI");
    auto* events = engine::ui::EventSystem::of(engine);
    if (uiLayer < 0 || !events || !events->enabled()) return false;
    for (const auto& hit : events->raycastAll(engine.input().pointerPosition()))
        if (engine::GameObject* o = hit.gameObject.get(); o && o->layer() == uiLayer) return true;
    return false;
}

bool decorationHoldsPointer() { return DragObject::isDraggingObject || GameManager::wallpaperSelected; }

} // namespace game::house_view

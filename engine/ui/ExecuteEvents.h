// Finding and calling event handlers on objects (used by the EventSystem and by widgets
// that pass events on, like a scroll view handing a drag to its parent).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine::ui {

// Whether `object` has an active, enabled component implementing Handler.
template <class Handler> bool hasHandler(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (auto& c : object.components())
        if (!c->isDestroying() && c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
    return false;
}

// The object itself or its nearest ancestor that handles Handler; null when none does.
template <class Handler> GameObject* eventHandlerFor(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent())
        if (hasHandler<Handler>(*o)) return o;
    return nullptr;
}

// Calls `fn(handler)` on every handler component of `object`. A handler may deactivate
// or destroy objects, or add components, while we call: each is checked before its turn.
// Returns whether any handler was called.
template <class Handler, class Fn> bool executeOn(GameObject* object, Fn&& fn) {
    if (!object) return false;
    std::vector<Ref<Component>> targets;
    for (auto& c : object->components())
        if (dynamic_cast<Handler*>(c.get())) targets.emplace_back(c.get());
    bool called = false;
    for (auto& ref : targets) {
        Component* c = ref.get();
        if (!c || c->isDestroying() || !c->isActiveAndEnabled()) continue;
        fn(*dynamic_cast<Handler*>(c));
        called = true;
    }
    return called;
}

// Bubbles: executes on the first object from `object` upwards that handles Handler, and
// returns it (null when nobody handled the event).
template <class Handler, class Fn> GameObject* executeHierarchy(GameObject* object, Fn&& fn) {
    GameObject* target = eventHandlerFor<Handler>(object);
    if (target) executeOn<Handler>(target, fn);
    return target;
}

} // namespace engine::ui

/*
 * Delivers a named message through the live scenes, from each root object down, and adds up the
 * handlers that report receiving it. A save request is one such broadcast, and its total decides
 * whether a warning is logged.
 */
#include "engine/app/SaveRequest.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// An inactive or dying object returns 0 before its children are looked at, so its whole subtree
// stays silent.
int broadcastTo(GameObject& object, const std::string& name, const std::any& arg) {
    if (!object.activeInHierarchy() || object.isDestroying()) return 0;
    int heard = 0;
    // Handlers may add components or children; walk copies of the lists.
    std::vector<Ref<Component>> components;
    for (auto& c : object.components())
        components.emplace_back(c.get());
    // Activity is tested right before each call, so a handler that disables a later component
    // keeps the message from it.
    for (auto& ref : components)
        if (Component* c = ref.get(); c && c->isActiveAndEnabled() && c->receiveMessage(name, arg)) ++heard;
    // Listed after this object's own handlers have run, not before.
    std::vector<Ref<GameObject>> children;
    for (GameObject* child : object.children())
        children.emplace_back(child);
    for (auto& ref : children)
        if (GameObject* child = ref.get()) heard += broadcastTo(*child, name, arg);
    return heard;
}
} // namespace

int broadcastMessage(Engine& engine, const std::string& name, const std::any& arg) {
    int heard = 0;
    engine.scenes().forEachLive([&](Scene& scene) {
        std::vector<Ref<GameObject>> roots;
        for (GameObject* root : scene.rootObjects())
            roots.emplace_back(root);
        // A root whose reference has gone null since the copy is skipped.
        for (auto& ref : roots)
            if (GameObject* root = ref.get()) heard += broadcastTo(*root, name, arg);
    });
    return heard;
}

int requestSave(Engine& engine) {
    int heard = broadcastMessage(engine, kSaveRequestedMessage);
    if (heard == 0)
        engine.log().warning("Save requested, but nothing in the running scenes listens for SaveRequested");
    return heard;
}

} // namespace engine

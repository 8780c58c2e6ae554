// The components of one kind that are enabled in a scene, for modules that visit every one of
// them each frame (the render list's renderers, masks and lights; the cameras) without walking
// the scene and testing each component's type.
//
// A kind's class joins the registry of its scene in Component::joinRegistries() and leaves in
// leaveRegistries(), which the engine calls right before OnEnable and right before OnDisable; so a
// registry holds exactly the components that are active and enabled in a live scene. A component
// sits in one registry at most. The list is in no particular order (removal swaps the last one
// in); Component::creationSequence() gives the scene's order of creation where order matters.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

class Component;

// Names a registry. Declare one constant per kind and pass it to Scene::registry().
struct RegistryKind {
    const char* name;
};

class ComponentRegistry {
public:
    ComponentRegistry() = default;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;
    ~ComponentRegistry();

    std::span<Component* const> items() const { return items_; }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

    // Adding a listed component, or removing one that is not, does nothing.
    void add(Component& c);
    void remove(Component& c);

private:
    std::vector<Component*> items_;
};

} // namespace engine

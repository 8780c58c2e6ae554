// A scene: the root objects of one level, the update order of their components and the
// queue of objects destroyed this frame. A scene is "live" once activated; objects built
// into a scene that is not live yet (a background load) are awoken on activation.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return *engine_; }
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLive() const { return live_; }

    GameObject* createGameObject(std::string name, GameObject* parent = nullptr);
    // Copies `original` (a template or any object) with its components and children.
    // The copy keeps the original's local transform, under `parent` or as a root.
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    GameObject* Instantiate(const GameObject& original, Vec3 worldPosition, GameObject* parent = nullptr);

    std::vector<GameObject*> rootObjects() const;
    // "a/b/c": a root named a, its child b, its child c. Finds inactive objects too.
    GameObject* find(std::string_view path) const;
    // First object in depth-first order with this name / tag.
    GameObject* findByName(std::string_view name, bool includeInactive = false) const;
    GameObject* findWithTag(std::string_view tag, bool includeInactive = false) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag, bool includeInactive = false) const;
    template <class T> std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& r : roots_) {
            auto v = r->getComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), v.begin(), v.end());
        }
        return out;
    }
    template <class T> T* findObjectOfType(bool includeInactive = false) const {
        for (auto& r : roots_)
            if (auto* t = r->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    // The registry of `kind` in this scene (ComponentRegistry.h), made on first use.
    ComponentRegistry& registry(const RegistryKind& kind);
    // The same, or null when nothing of that kind was ever enabled here.
    const ComponentRegistry* findRegistry(const RegistryKind& kind) const;

    // Deferred: the object stops updating now and is destroyed at the end of the frame.
    void destroy(GameObject& object);
    void destroy(Component& component);

    // --- driven by the engine
    void activate();
    void runStartPhase();
    void runUpdatePhase();
    void runLateUpdatePhase();
    void flushDestroyed();
    void sendApplicationQuit();
    void sendApplicationPause(bool paused);
    void destroyAll();
    size_t componentCount() const { return behaviours_.size() + incoming_.size(); }

    // Grows whenever a transform of one of this scene's objects changes. Modules that mirror
    // transforms (physics) compare it with the value they saw last, so a query in a frame
    // where nothing moved skips looking at every object.
    uint64_t transformChangeCount() const { return transformChanges_; }
    void noteTransformChanged() { ++transformChanges_; }

    // Grows whenever an object of this scene is activated, deactivated or re-parented; objects
    // keep their activeInHierarchy() until it changes.
    uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    void noteHierarchyChanged() { ++hierarchyVersion_; }

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;

    GameObject* placeCopy(const GameObject& original, GameObject* parent, const Vec3* worldPosition);
    static std::unique_ptr<GameObject> cloneTree(const GameObject& src, RefRemap& remap,
                                                 std::vector<Component*>& copies);
    static bool updateOrder(const Component* a, const Component* b);
    void registerComponent(Component& c);
    void unregisterComponent(Component& c);
    void awaken(Component& c);
    void mergeIncoming();
    void markDestroying(GameObject& o);
    void runDestroyCallbacks(GameObject& o);
    void walk(const GameObject& o, bool includeInactive, const std::function<bool(GameObject&)>& visit) const;

    Engine* engine_;
    std::string name_;
    int buildIndex_;
    bool live_ = false;
    uint64_t nextSequence_ = 1;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> behaviours_; // sorted by (execution order, sequence)
    std::vector<Component*> incoming_;   // registered since the last merge
    std::vector<Component*> unstarted_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    bool needsCompaction_ = false;
    uint64_t transformChanges_ = 0;
    uint64_t hierarchyVersion_ = 1;
    std::vector<std::pair<const RegistryKind*, std::unique_ptr<ComponentRegistry>>> registries_;
};

// Unity-style shorthands. Destroy is deferred to the end of the frame; destroying a
// template (an object outside every scene) is a mistake: its owner frees it.
void Destroy(GameObject* object);
void Destroy(Component* component);

} // namespace engine

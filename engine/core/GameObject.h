// A node of the scene tree: name, tag, layer, active flag, a transform, components and
// children. A GameObject owns its children and components; its scene owns the roots.
// An object that belongs to no scene is a template for Instantiate: its components are
// never awoken or updated.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <any>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // A template object outside every scene.
    static std::unique_ptr<GameObject> createTemplate(std::string name);
    // A new child of this object: part of a template for a template (its components are never
    // awoken), else an object of this object's scene, as Scene::createGameObject makes it.
    GameObject* createChild(std::string name);

    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; } // 0..31
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    bool isDestroying() const { return destroying_; }

    // --- hierarchy
    GameObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t index) const { return children_[index].get(); }
    std::vector<GameObject*> children() const;
    // Moves this object under `newParent` (null: a root of its scene). With
    // `worldPositionStays` the world position, rotation and scale are kept, else the local ones.
    void setParent(GameObject* newParent, bool worldPositionStays = true);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling() { setSiblingIndex(-1); }
    void setAsFirstSibling() { setSiblingIndex(0); }
    bool isChildOf(const GameObject& ancestor) const;

    // Path of child names joined by "/", relative to this object.
    GameObject* find(std::string_view path) const;
    // Depth-first search of this object's descendants by name.
    GameObject* findInDescendants(std::string_view name) const;

    // --- components
    template <class T, class... Args> T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    Component* addComponent(std::unique_ptr<Component> component) { return attach(std::move(component)); }

    template <class T> T* getComponent() const {
        for (auto& c : components_)
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }
    template <class T> T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    std::span<const std::unique_ptr<Component>> components() const { return components_; }

    // Calls the handler registered under `name` on every component of this object and of
    // each ancestor, nearest first. Returns whether any handler was found.
    bool SendMessageUpwards(const std::string& name, const std::any& arg = {}) const;

private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    friend class SceneManager;

    explicit GameObject(std::string name);

    Component* attach(std::unique_ptr<Component> component);
    template <class T> void collect(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_)
            ch->template collect<T>(out, includeInactive);
    }
    // Runs Awake/OnEnable or OnDisable on the subtree after its active state changed.
    void propagateActivation(bool nowActive);
    void setSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> detachFromParent();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // activeInHierarchy() as of its scene's hierarchy version activeVersion_ (0: not known).
    mutable bool activeCached_ = false;
    mutable uint64_t activeVersion_ = 0;
    bool destroying_ = false;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace engine

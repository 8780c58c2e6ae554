// Base of every behaviour attached to a GameObject.
//
// Lifecycle, in the order the engine calls it (all on the main loop):
//   Awake       once, when the component first exists on an active object of a live scene
//   OnEnable    each time it becomes active and enabled
//   Start       once, before its first Update (the frame after it was added)
//   Update      every frame while active and enabled, in execution order
//   LateUpdate  every frame after all Updates, coroutines and animation
//   OnDisable   each time it stops being active and enabled (also before destruction)
//   OnDestroy   once, at the end of the frame of its Destroy, if it was ever awoken
//   OnApplicationQuit  when the application is asked to quit
//   OnApplicationPause(true/false)  when the app goes to the background and comes back
//                      (a phone may kill a backgrounded app without a quit)
//
// Components are copied by Instantiate through clone(); declare each concrete class with
// ENGINE_COMPONENT(ClassName) in its body. A copy starts with no owner and a fresh identity.
#pragma once

#include "engine/core/Ref.h"

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class Engine;
class GameObject;
class Transform;
class Scene;
class Coroutine;
class Log;
struct Time;
class Input;
class Random;
class DeviceClock;
class Scheduler;
class ComponentRegistry;

// Maps objects of an Instantiate template to their copies, so components can re-point
// references into their own copied hierarchy (remapRefs).
class RefRemap {
public:
    void add(const Object* original, Object* copy) { map_[original] = copy; }
    template <class T> void apply(Ref<T>& ref) const {
        if (T* p = ref.get()) {
            auto it = map_.find(p);
            if (it != map_.end()) ref = static_cast<T*>(it->second);
        }
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isDestroying() const { return destroying_; }

    // Lower runs earlier in every phase; classes that must start first (loading a save)
    // return a negative value. Must be constant for a class.
    virtual int executionOrder() const { return 0; }
    virtual const char* typeName() const = 0;
    virtual std::unique_ptr<Component> clone() const = 0;
    // Called on a fresh copy after Instantiate copied a whole hierarchy.
    virtual void remapRefs(const RefRemap&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Named message handlers reached by SendMessageUpwards. Copied with the component.
    using MessageHandler = std::function<void(Component& self, const std::any& arg)>;
    void onMessage(const std::string& name, MessageHandler handler);
    bool receiveMessage(const std::string& name, const std::any& arg);

    // Shorthands for the engine's services.
    Log& log() const;
    const Time& time() const;
    Input& input() const;
    Random& random() const;
    DeviceClock& clock() const;
    Scheduler& scheduler() const;

    // Coroutines and delayed calls owned by this component: they stop when it is destroyed,
    // and coroutines also stop when its object is deactivated.
    uint64_t StartCoroutine(Coroutine coroutine);
    void StopCoroutine(uint64_t id);
    void StopAllCoroutines();
    uint64_t Invoke(std::function<void()> fn, float delaySeconds, bool unscaled = false);
    void CancelInvoke();

    void SendMessageUpwards(const std::string& name, const std::any& arg = {}) const;

    // Order of creation within its scene: earlier components have smaller numbers.
    uint64_t creationSequence() const { return sequence_; }

protected:
    // For engine components that keep themselves in a registry of their scene
    // (ComponentRegistry.h): called right before OnEnable and right before OnDisable, and again
    // when the object moves to another scene. Game components use OnEnable and OnDisable.
    virtual void joinRegistries() {}
    virtual void leaveRegistries() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class ComponentRegistry;

    // Marks the component as enabled in its live scene (OnEnable is due) or no longer so
    // (OnDisable is due), and keeps its registry in step.
    void markEnabledInScene();
    void markDisabledInScene();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false; // OnEnable ran and OnDisable has not matched it yet
    bool destroying_ = false;
    bool registered_ = false;               // in its scene's update list
    uint64_t sequence_ = 0;                 // creation order within its scene, for stable update order
    ComponentRegistry* registry_ = nullptr; // the registry listing it, if any
    size_t registrySlot_ = 0;               // its place in that registry
    std::unordered_map<std::string, MessageHandler> messages_;
};

} // namespace engine

#define ENGINE_COMPONENT(Type)                                                                               \
public:                                                                                                      \
    const char* typeName() const override {                                                                  \
        return #Type;                                                                                        \
    }                                                                                                        \
    std::unique_ptr<::engine::Component> clone() const override {                                            \
        return std::make_unique<Type>(*this);                                                                \
    }                                                                                                        \
                                                                                                             \
private:

/*
 * Ties a component to its owner, scene and engine. The service shorthands and coroutine calls go
 * from owner to scene to engine, so they need an owner that is in a scene. Enabling is handed to
 * the scene, while disabling is done here, leaving the registry before OnDisable runs.
 */
#include "engine/core/Component.h"

#include "engine/base/Assert.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace engine {

// Owner, lifecycle flags, sequence and registry link keep their defaults, so a copy of a running
// component counts as neither awoken nor registered.
Component::Component(const Component& other)
    : Object(other)
    , enabled_(other.enabled_)
    , messages_(other.messages_) {}

Component::~Component() {
    // The registry holds a raw pointer to this component. A registry destroyed first has already
    // cleared registry_, so either may go first.
    if (registry_) registry_->remove(*this);
}

void Component::markEnabledInScene() {
    enableCalled_ = true;
    joinRegistries();
}

void Component::markDisabledInScene() {
    enableCalled_ = false;
    leaveRegistries();
    if (registry_) registry_->remove(*this); // a kind that forgot to leave must not dangle
}

Transform& Component::transform() const {
    return owner_->transform();
}

Scene& Component::scene() const {
    ENGINE_ASSERT(owner_ && owner_->scene(), "this component's object is a template outside every scene");
    return *owner_->scene();
}

Engine& Component::engine() const {
    return scene().engine();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Scene* s = owner_ ? owner_->scene() : nullptr;
    // Outside a live, active hierarchy only the flag changes, with no callback.
    if (!s || !s->isLive() || !owner_->activeInHierarchy() || destroying_) return;
    if (enabled) {
        s->awaken(*this);
    } else if (enableCalled_) {
        // The mark clears enableCalled_ before OnDisable, so a nested setEnabled(false) can't run
        // OnDisable twice.
        markDisabledInScene();
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && owner_ && owner_->activeInHierarchy();
}

void Component::onMessage(const std::string& name, MessageHandler handler) {
    // A second handler under the same name replaces the first.
    messages_[name] = std::move(handler);
}

bool Component::receiveMessage(const std::string& name, const std::any& arg) {
    auto it = messages_.find(name);
    // False tells the caller that no handler has this name.
    if (it == messages_.end()) return false;
    auto handler = it->second; // the handler may replace itself
    handler(*this, arg);
    return true;
}

Log& Component::log() const {
    return engine().log();
}
const Time& Component::time() const {
    return engine().time();
}
Input& Component::input() const {
    return engine().input();
}
Random& Component::random() const {
    return engine().random();
}
DeviceClock& Component::clock() const {
    return engine().clock();
}
Scheduler& Component::scheduler() const {
    return engine().scheduler();
}

uint64_t Component::StartCoroutine(Coroutine coroutine) {
    // Passing this as owner is what lets StopAllCoroutines find the coroutine later.
    return scheduler().start(this, std::move(coroutine));
}
void Component::StopCoroutine(uint64_t id) {
    scheduler().stop(id);
}
void Component::StopAllCoroutines() {
    scheduler().stopCoroutinesOf(this);
}
uint64_t Component::Invoke(std::function<void()> fn, float delaySeconds, bool unscaled) {
    return scheduler().invoke(this, delaySeconds, std::move(fn),
                              unscaled ? TimeKind::Unscaled : TimeKind::Scaled);
}
void Component::CancelInvoke() {
    scheduler().cancelInvokesOf(this);
}

void Component::SendMessageUpwards(const std::string& name, const std::any& arg) const {
    owner_->SendMessageUpwards(name, arg);
}

} // namespace engine

/*
 * Owns a scene's tree of game objects and drives their components from Awake to OnDestroy. A newly
 * registered component waits in an incoming and an unstarted list; runStartPhase() merges the
 * first into the sorted update list and works off the second, so it belongs before the update
 * phases of a frame. Destroying just sets flags and queues weak references: lookups and copies
 * skip flagged objects at once, while flushDestroyed() later runs the last callbacks and frees the
 * memory. Component callbacks go through guarded(), so the rest still run after one throws a
 * standard exception.
 */
#include "engine/core/Scene.h"

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <exception>

namespace engine {

// Lower execution order goes first, and equal orders keep registration order: (-10, seq 9) comes
// before (0, seq 2), which comes before (0, seq 5). The sorted list relies on executionOrder()
// staying the same while a component is in it.
bool Scene::updateOrder(const Component* a, const Component* b) {
    int oa = a->executionOrder(), ob = b->executionOrder();
    return oa != ob ? oa < ob : a->sequence_ < b->sequence_;
}

namespace {
// A throwing component must not stop the frame: log it as an exception line and go on.
template <class Fn> void guarded(Engine& engine, const Component& c, const char* phase, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        // A component with type name "Door" that throws "no key" in Start is logged as
        // "Door.Start: no key".
        engine.log().exception(std::string(c.typeName()) + "." + phase + ": " + e.what());
    }
}
} // namespace

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(&engine)
    , name_(std::move(name))
    , buildIndex_(buildIndex) {}

Scene::~Scene() {
    // destroyAll() merely queues the roots; the flush delivers OnDisable and OnDestroy while the
    // scene's members still exist for the callbacks to use.
    destroyAll();
    flushDestroyed();
}

GameObject* Scene::createGameObject(std::string name, GameObject* parent) {
    auto obj = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = obj.get();
    raw->scene_ = this;
    if (parent) {
        ENGINE_ASSERT(parent->scene() == this, "create children through their parent's scene");
        raw->parent_ = parent;
        parent->children_.push_back(std::move(obj));
    } else {
        roots_.push_back(std::move(obj));
    }
    return raw;
}

GameObject* Scene::Instantiate(const GameObject& original, GameObject* parent) {
    return placeCopy(original, parent, nullptr);
}

GameObject* Scene::Instantiate(const GameObject& original, Vec3 worldPosition, GameObject* parent) {
    return placeCopy(original, parent, &worldPosition);
}

// Builds the copy detached, then links it under its parent, places it, gives it its scene and
// wakes it last, so its callbacks meet a finished tree.
GameObject* Scene::placeCopy(const GameObject& original, GameObject* parent, const Vec3* worldPosition) {
    ENGINE_ASSERT(!parent || parent->scene() == this, "instantiate under a parent of this scene");
    RefRemap remap;
    std::vector<Component*> copies;
    auto copy = cloneTree(original, remap, copies);
    copy->setName(original.name() + "(Clone)");
    // Remapping waits until the whole tree is cloned, because a component may refer to an object
    // or component that is copied after it.
    for (Component* c : copies)
        c->remapRefs(remap);

    GameObject* raw = copy.get();
    raw->parent_ = parent;
    if (parent)
        parent->children_.push_back(std::move(copy));
    else
        roots_.push_back(std::move(copy));
    // cloneTree() wrote the local transform fields directly and the parent has just been set, so
    // the change has to be flagged by hand.
    raw->transform_.markDirty();
    // Placed before waking, so that Awake and OnEnable already see the final position.
    if (worldPosition) raw->transform_.setPosition(*worldPosition);
    raw->setSceneRecursive(this);
    // In a scene that is not live yet the copy stays asleep until activate() reaches it through
    // its root.
    if (live_ && raw->activeInHierarchy()) raw->propagateActivation(true);
    return raw;
}

// Recursively copies an object, its components and its children, recording each original with its
// copy in `remap`. `copies` collects the new components, an object's own before those of its
// children. Whatever is already being destroyed is left out and so gets no remap entry.
std::unique_ptr<GameObject> Scene::cloneTree(const GameObject& src, RefRemap& remap,
                                             std::vector<Component*>& copies) {
    auto dst = GameObject::createTemplate(src.name());
    dst->tag_ = src.tag_;
    dst->layer_ = src.layer_;
    dst->activeSelf_ = src.activeSelf_;
    dst->transform_.localPosition_ = src.transform_.localPosition_;
    dst->transform_.localRotation_ = src.transform_.localRotation_;
    dst->transform_.localScale_ = src.transform_.localScale_;
    remap.add(&src, dst.get());
    for (auto& c : src.components_) {
        if (c->destroying_) continue;
        Component* copy = dst->addComponent(c->clone());
        remap.add(c.get(), copy);
        copies.push_back(copy);
    }
    for (auto& ch : src.children_) {
        if (ch->destroying_) continue;
        auto childCopy = cloneTree(*ch, remap, copies);
        childCopy->parent_ = dst.get();
        dst->children_.push_back(std::move(childCopy));
    }
    return dst;
}

// Returns a separate list, so the caller can create or destroy roots while going through it.
std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : roots_)
        if (!r->destroying_) out.push_back(r.get());
    return out;
}

// For "a/b/c" the head is "a" and the root is asked for "b/c". Several roots may share a name: if
// the first "a" has no such child, the next "a" is tried.
GameObject* Scene::find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->destroying_ || r->name() != head) continue;
        if (slash == std::string_view::npos) return r.get();
        if (auto* found = r->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::walk(const GameObject& o, bool includeInactive,
                 const std::function<bool(GameObject&)>& visit) const {
    // Depth-first, pre-order; `visit` returns false to stop.
    std::vector<const GameObject*> stack{&o};
    while (!stack.empty()) {
        const GameObject* n = stack.back();
        stack.pop_back();
        // Skipping a node skips its whole subtree, so starting from a root, testing activeSelf_ at
        // each level is enough to leave out children of inactive parents.
        if (n->destroying_ || (!includeInactive && !n->activeSelf_)) continue;
        if (!visit(const_cast<GameObject&>(*n))) return;
        // Pushed last to first, so that the first child is popped and visited first.
        for (size_t i = n->children_.size(); i-- > 0;)
            stack.push_back(n->children_[i].get());
    }
}

GameObject* Scene::findByName(std::string_view name, bool includeInactive) const {
    GameObject* found = nullptr;
    for (auto& r : roots_) {
        walk(*r, includeInactive, [&](GameObject& g) {
            if (g.name() == name) found = &g;
            return !found;
        });
        if (found) break;
    }
    return found;
}

GameObject* Scene::findWithTag(std::string_view tag, bool includeInactive) const {
    GameObject* found = nullptr;
    for (auto& r : roots_) {
        walk(*r, includeInactive, [&](GameObject& g) {
            if (g.tag() == tag) found = &g;
            return !found;
        });
        if (found) break;
    }
    return found;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag, bool includeInactive) const {
    std::vector<GameObject*> out;
    for (auto& r : roots_)
        walk(*r, includeInactive, [&](GameObject& g) {
            if (g.tag() == tag) out.push_back(&g);
            return true;
        });
    return out;
}

// Kinds are told apart by address, so a kind must be one object that outlives its entry. The
// registries sit behind pointers, which keeps returned references valid when the vector grows.
ComponentRegistry& Scene::registry(const RegistryKind& kind) {
    for (auto& [k, r] : registries_)
        if (k == &kind) return *r;
    registries_.emplace_back(&kind, std::make_unique<ComponentRegistry>());
    return *registries_.back().second;
}

const ComponentRegistry* Scene::findRegistry(const RegistryKind& kind) const {
    for (auto& [k, r] : registries_)
        if (k == &kind) return r.get();
    return nullptr;
}

// Registering twice has no effect. A component that registers again after unregistering gets a new
// sequence number and so lines up behind others of the same execution order.
void Scene::registerComponent(Component& c) {
    if (c.registered_) return;
    c.registered_ = true;
    c.sequence_ = nextSequence_++;
    incoming_.push_back(&c);
    unstarted_.push_back(&c);
}

void Scene::unregisterComponent(Component& c) {
    if (!c.registered_) return;
    c.registered_ = false;
    std::erase(behaviours_, &c);
    std::erase(incoming_, &c);
    std::erase(unstarted_, &c);
}

void Scene::awaken(Component& c) {
    if (!c.awoken_) {
        // Set before the call, so that an Awake which leads back here does not run a second time.
        c.awoken_ = true;
        guarded(*engine_, c, "Awake", [&] { c.Awake(); });
    }
    // Awake may have disabled or deactivated it.
    if (c.enabled_ && !c.enableCalled_ && !c.destroying_ && c.owner_->activeInHierarchy()) {
        c.markEnabledInScene();
        guarded(*engine_, c, "OnEnable", [&] { c.OnEnable(); });
    }
}

void Scene::activate() {
    if (live_) return;
    // Set before any Awake runs, so that objects instantiated by those callbacks are woken at
    // once; they are missing from the copied list below.
    live_ = true;
    // A root's Awake may move it to another scene (DontDestroyOnLoad), which shifts the roots
    // after it: walk a copy, and skip the roots that are no longer this scene's.
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (auto& r : roots_)
        roots.push_back(r.get());
    for (GameObject* r : roots)
        if (r->scene_ == this && r->activeSelf_ && !r->destroying_) r->propagateActivation(true);
}

// Sorts just the newcomers and merges them into the sorted list. With orders 0, 0, 100 present and
// 50, -10 arriving, the result is -10, 0, 0, 50, 100.
void Scene::mergeIncoming() {
    if (incoming_.empty()) return;
    std::stable_sort(incoming_.begin(), incoming_.end(), updateOrder);
    size_t mid = behaviours_.size();
    behaviours_.insert(behaviours_.end(), incoming_.begin(), incoming_.end());
    std::inplace_merge(behaviours_.begin(), behaviours_.begin() + mid, behaviours_.end(), updateOrder);
    incoming_.clear();
}

void Scene::runStartPhase() {
    mergeIncoming();
    if (unstarted_.empty()) return;
    // Components that Start adds wait for the next frame.
    std::vector<Component*> batch;
    batch.swap(unstarted_);
    std::stable_sort(batch.begin(), batch.end(), updateOrder);
    std::vector<Component*> waiting;
    for (size_t i = 0; i < batch.size(); ++i) {
        Component* c = batch[i];
        // A component that registered again after its Start is dropped here, so Start is not
        // repeated.
        if (!c->registered_ || c->started_) continue;
        // Inactive or disabled components are kept and tried again in later frames.
        if (!c->isActiveAndEnabled()) {
            waiting.push_back(c);
            continue;
        }
        c->started_ = true;
        guarded(*engine_, *c, "Start", [&] { c->Start(); });
    }
    // A component unregistered during Start's callbacks must not linger in `waiting`.
    std::erase_if(waiting, [](Component* c) { return !c->registered_; });
    // Those still waiting go ahead of components registered during this batch.
    unstarted_.insert(unstarted_.begin(), waiting.begin(), waiting.end());
}

void Scene::runUpdatePhase() {
    // Components registered during Update join next frame (they still need Start).
    size_t n = behaviours_.size();
    // The current size is checked as well as `n`, because a callback may unregister components and
    // shorten the list.
    for (size_t i = 0; i < n && i < behaviours_.size(); ++i) {
        Component* c = behaviours_[i];
        // A component activated after this frame's start phase has no Start behind it yet, so it
        // is passed over until then.
        if (c->started_ && c->isActiveAndEnabled()) guarded(*engine_, *c, "Update", [&] { c->Update(); });
    }
}

void Scene::runLateUpdatePhase() {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n && i < behaviours_.size(); ++i) {
        Component* c = behaviours_[i];
        // Tested afresh, since an Update may have disabled or deactivated the component after its
        // own Update ran.
        if (c->started_ && c->isActiveAndEnabled())
            guarded(*engine_, *c, "LateUpdate", [&] { c->LateUpdate(); });
    }
}

void Scene::sendApplicationQuit() {
    // Components registered since the last start phase are merged first so that they hear of the
    // quit too. Having had Awake is enough to be told; Start is not required.
    mergeIncoming();
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Component* c = behaviours_[i];
        if (c->awoken_ && !c->destroying_)
            guarded(*engine_, *c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    }
}

void Scene::sendApplicationPause(bool paused) {
    mergeIncoming();
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Component* c = behaviours_[i];
        if (c->awoken_ && !c->destroying_)
            guarded(*engine_, *c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    }
}

// Flags the whole subtree at once, so a later destroy() of a child or of one of its components
// returns early instead of queueing it again.
void Scene::markDestroying(GameObject& o) {
    o.destroying_ = true;
    for (auto& c : o.components_)
        c->destroying_ = true;
    for (auto& ch : o.children_)
        markDestroying(*ch);
}

void Scene::destroy(GameObject& object) {
    if (object.destroying_) return;
    ENGINE_ASSERT(object.scene() == this, "destroy an object through its own scene");
    markDestroying(object);
    destroyObjects_.emplace_back(&object);
}

void Scene::destroy(Component& component) {
    if (component.destroying_) return;
    component.destroying_ = true;
    destroyComponents_.emplace_back(&component);
}

void Scene::destroyAll() {
    // destroy() leaves roots_ untouched, which makes it possible to loop over it here.
    for (auto& r : roots_)
        destroy(*r);
}

void Scene::runDestroyCallbacks(GameObject& o) {
    // A parent's components hear of it before its children's. Flags are cleared as we go,
    // so an object queued on its own and with an ancestor is told only once.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        if (c->enableCalled_) {
            c->markDisabledInScene();
            guarded(*engine_, *c, "OnDisable", [&] { c->OnDisable(); });
        }
        if (c->awoken_) {
            c->awoken_ = false;
            guarded(*engine_, *c, "OnDestroy", [&] { c->OnDestroy(); });
        }
        // Comes after the callbacks, so that work they schedule for this component is cancelled as
        // well.
        engine_->scheduler().cancelAllOf(c);
    }
    for (size_t i = 0; i < o.children_.size(); ++i)
        runDestroyCallbacks(*o.children_[i]);
}

// Each round has three steps: callbacks for the whole batch, removal from the update lists, then
// freeing. Callbacks can therefore still reach other objects dying in the same batch.
void Scene::flushDestroyed() {
    // OnDestroy may destroy more: keep going until both queues stay empty.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // Taken out of the members, so destroys requested by callbacks collect in empty queues for
        // the next round.
        auto objects = std::move(destroyObjects_);
        auto components = std::move(destroyComponents_);
        destroyObjects_.clear();
        destroyComponents_.clear();

        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c || c->owner_->destroying_) continue; // goes with its object
            if (c->enableCalled_) {
                c->markDisabledInScene();
                guarded(*engine_, *c, "OnDisable", [&] { c->OnDisable(); });
            }
            if (c->awoken_) {
                c->awoken_ = false;
                guarded(*engine_, *c, "OnDestroy", [&] { c->OnDestroy(); });
            }
            engine_->scheduler().cancelAllOf(c);
        }
        for (auto& ref : objects)
            if (GameObject* o = ref.get()) runDestroyCallbacks(*o);

        // Forget every dying component before any memory goes away.
        auto dying = [](Component* c) {
            if (!c->destroying_) return false;
            // A later unregisterComponent() then returns at once. The test above uses destroying_,
            // not this flag, so a component held in several lists leaves all of them.
            c->registered_ = false;
            return true;
        };
        std::erase_if(behaviours_, dying);
        std::erase_if(incoming_, dying);
        std::erase_if(unstarted_, dying);

        for (auto& ref : components) {
            Component* c = ref.get();
            // An owner destroyed by a callback of this round now waits in the next one and frees
            // the component with itself.
            if (!c || c->owner_->destroying_) continue;
            auto& list = c->owner_->components_;
            std::erase_if(list, [c](auto& p) { return p.get() == c; });
        }
        for (auto& ref : objects) {
            GameObject* o = ref.get();
            if (!o) continue;      // freed with an ancestor destroyed in this same batch
            o->detachFromParent(); // the returned owner frees the subtree here
        }
    }
}

// Null is accepted and does nothing. The object's own scene takes the request, so the caller needs
// no scene at hand.
void Destroy(GameObject* object) {
    if (!object) return;
    ENGINE_ASSERT(object->scene(), "templates are freed by their owner, not destroyed");
    object->scene()->destroy(*object);
}

void Destroy(Component* component) {
    if (!component) return;
    component->scene().destroy(*component);
}

} // namespace engine

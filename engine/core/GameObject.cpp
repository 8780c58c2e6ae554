/*
 * Keeps the object tree consistent while objects are activated, moved, searched and given
 * components. Ownership sits in the parent's child list or, for a root, in the scene's list, and
 * the raw parent and scene pointers must be kept in step with it. A change to the tree or to an
 * active flag raises the scene's hierarchy version, which makes the cached active states stale.
 * Callbacks run only after that, and only in a live scene, by comparing the active state before
 * and after the change.
 */
#include "engine/core/GameObject.h"

#include "engine/base/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string name)
    : name_(std::move(name))
    , transform_(*this) {}

GameObject::~GameObject() {
    // Children and components go first so that their destructors still see a valid owner.
    children_.clear();
    components_.clear();
}

std::unique_ptr<GameObject> GameObject::createTemplate(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

GameObject* GameObject::createChild(std::string name) {
    // Within a scene the scene makes the child. A template's child is only linked here, with no
    // scene to register it.
    if (scene_) return scene_->createGameObject(std::move(name), this);
    auto child = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    return raw;
}

void GameObject::setLayer(int layer) {
    ENGINE_ASSERT(layer >= 0 && layer < 32, "layers are numbered 0..31");
    layer_ = layer;
}

bool GameObject::activeInHierarchy() const {
    // Asked for every component every frame: kept until the scene's hierarchy changes.
    if (!scene_) {
        // Without a scene there is no version to check a cached value against, so the ancestors
        // are walked on each call.
        for (const GameObject* o = this; o; o = o->parent_)
            if (!o->activeSelf_) return false;
        return true;
    }
    const uint64_t version = scene_->hierarchyVersion();
    if (activeVersion_ != version) {
        // The parent answers from its own cache when it can, so after a change each object on the
        // path is worked out once per version.
        activeCached_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy());
        activeVersion_ = version;
    }
    return activeCached_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    // Must come before the second activeInHierarchy() call, which would otherwise return the
    // cached old state. Under an inactive parent both answers are false, so no callback runs.
    if (scene_) scene_->noteHierarchyChanged();
    bool now = activeInHierarchy();
    if (was != now && scene_ && scene_->isLive()) propagateActivation(now);
}

void GameObject::propagateActivation(bool nowActive) {
    // Index loops: a callback may add components or children while we walk.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroying_) continue;
        if (nowActive) {
            if (!activeInHierarchy()) return; // a callback deactivated us again
            scene_->awaken(*c);
        } else if (c->enableCalled_) {
            // Components whose enable was never called are passed over, so OnDisable is not sent
            // to them. Coroutines are stopped before the callback runs.
            c->markDisabledInScene();
            scene_->engine().scheduler().stopCoroutinesOf(c);
            c->OnDisable();
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        GameObject* ch = children_[i].get();
        // A child switched off by its own flag is inactive before and after the change, so its
        // whole subtree is left out.
        if (ch->activeSelf_ && !ch->destroying_) ch->propagateActivation(nowActive);
    }
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (auto& c : children_)
        out.push_back(c.get());
    return out;
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

// Hands ownership to the caller and leaves parent_ as it was; the caller must store the object in
// a new list and update the pointer. An object without a parent must have a scene.
std::unique_ptr<GameObject> GameObject::detachFromParent() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    ENGINE_ASSERT(it != list.end(), "object missing from its parent's child list");
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    return self;
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    ENGINE_ASSERT(newParent != this && !(newParent && newParent->isChildOf(*this)),
                  "an object cannot become a child of itself or of its own descendant");
    ENGINE_ASSERT(newParent || scene_,
                  "a template's child cannot become a root: templates belong to no scene");

    // The world values depend on the old parent, so they are taken before the object is detached.
    Vec3 worldPos = transform_.position();
    float worldRot = transform_.rotation();
    Vec3 worldScale = transform_.lossyScale();
    bool wasActive = activeInHierarchy();

    std::unique_ptr<GameObject> self = detachFromParent();
    // A null parent keeps the current scene, while a template parent has no scene and so turns the
    // object into part of the template.
    Scene* targetScene = newParent ? newParent->scene_ : scene_;
    if (newParent) {
        newParent->children_.push_back(std::move(self));
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    parent_ = newParent;
    // Comes before the version change below, so that it is the new scene whose cached states
    // become stale.
    if (targetScene != scene_) setSceneRecursive(targetScene);
    if (scene_) scene_->noteHierarchyChanged();

    if (worldPositionStays) {
        Transform* p = transform_.parent();
        if (p) {
            // Local values are the world values with the parent's share taken out: world scale 6
            // under parent scale 2 gives 3, and rotation 90 under 30 gives 60. A zero parent scale
            // gives 0 instead of a division by zero.
            Vec3 ps = p->lossyScale();
            transform_.localPosition_ = p->localToWorld().inverse().apply(worldPos);
            transform_.localRotation_ = worldRot - p->rotation();
            transform_.localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0,
                                      ps.y != 0 ? worldScale.y / ps.y : 0,
                                      ps.z != 0 ? worldScale.z / ps.z : 0};
        } else {
            transform_.localPosition_ = worldPos;
            transform_.localRotation_ = worldRot;
            transform_.localScale_ = worldScale;
        }
    }
    // Needed even when the local values are kept, because the new parent changes the world values.
    transform_.markDirty();

    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive && scene_ && scene_->isLive()) propagateActivation(nowActive);
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int current = siblingIndex();
    int last = static_cast<int>(list.size()) - 1;
    // A negative or too large index means last. The target counts positions after removal: moving
    // A to 2 in A, B, C, D leaves B, C, D, and inserting at 2 gives B, C, A, D.
    int target = index < 0 || index > last ? last : index;
    if (current == target) return;
    auto self = std::move(list[current]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + target, std::move(self));
}

// An empty path returns this object. Each step takes the first child of that name and does not go
// back: with two children "A", "A/B" fails if only the second one has a "B".
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty() && node) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : node->children_)
            if (!c->destroying_ && c->name_ == part) {
                next = c.get();
                break;
            }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node);
}

GameObject* GameObject::findInDescendants(std::string_view name) const {
    // A match deep under an earlier child wins over a later direct child.
    for (auto& c : children_) {
        if (c->destroying_) continue;
        if (c->name_ == name) return c.get();
        if (auto* found = c->findInDescendants(name)) return found;
    }
    return nullptr;
}

Component* GameObject::attach(std::unique_ptr<Component> component) {
    ENGINE_ASSERT(component && !component->owner_, "a component can be attached to one object only");
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    if (scene_) {
        scene_->registerComponent(*c);
        // The owner, the list entry and the registration are in place before the component is
        // awoken. On an inactive object, waking waits until propagateActivation reaches it.
        if (scene_->isLive() && activeInHierarchy()) scene_->awaken(*c);
    }
    return c;
}

void GameObject::setSceneRecursive(Scene* scene) {
    std::vector<Component*> listed; // enabled ones move to the new scene's registries
    for (auto& c : components_) {
        if (c->enableCalled_) {
            // Registries are left while scene_ still names the old scene and joined only once it
            // names the new one. With a null scene nothing is joined.
            c->leaveRegistries();
            listed.push_back(c.get());
        }
        if (scene_) scene_->unregisterComponent(*c);
        if (scene) scene->registerComponent(*c);
    }
    scene_ = scene;
    // Version numbers of two scenes are unrelated, so an equal number could make an old cached
    // state look current.
    activeVersion_ = 0; // counted in another scene
    for (Component* c : listed)
        if (scene_) c->joinRegistries();
    for (auto& ch : children_)
        ch->setSceneRecursive(scene);
}

bool GameObject::SendMessageUpwards(const std::string& name, const std::any& arg) const {
    bool handled = false;
    for (const GameObject* o = this; o; o = o->parent_) {
        // The size is read again on each pass, so a handler may add components. A handled message
        // still goes on to the remaining components and ancestors.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (!c->destroying_ && c->receiveMessage(name, arg)) handled = true;
        }
    }
    return handled;
}

} // namespace engine

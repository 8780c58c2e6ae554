/*
 * Keeps a numbered list of scene builders and holds the one active scene built from it. A load
 * request only fills a single pending slot; endOfFrame empties it, builds the scene and hands it
 * to swapIn, which drops the old scene, activates the new one and then calls the listeners.
 * loadNow takes the same path without the slot.
 */
#include "engine/core/SceneManager.h"

#include "engine/base/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : engine_(&engine)
    , persistent_(std::make_unique<Scene>(engine, "DontDestroyOnLoad", -1)) {
    persistent_->activate();
}

SceneManager::~SceneManager() {
    unloadAll();
}

void SceneManager::add(std::string name, Builder builder) {
    // Lookup by name stops at the first match, so a second entry with the same name could be
    // reached only by index.
    ENGINE_ASSERT(buildIndexOf(name) < 0, "scene names must be unique");
    entries_.push_back({std::move(name), std::move(builder)});
}

int SceneManager::buildIndexOf(const std::string& name) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& SceneManager::nameAt(int index) const {
    static const std::string none;
    return index >= 0 && index < sceneCount() ? entries_[index].name : none;
}

bool SceneManager::LoadScene(const std::string& name) {
    int index = buildIndexOf(name);
    if (index < 0) {
        engine_->log().error("Scene '" + name + "' couldn't be loaded because it is not in the scene list");
        return false;
    }
    return LoadScene(index);
}

bool SceneManager::LoadScene(int index) {
    if (index < 0 || index >= sceneCount()) {
        engine_->log().error("Scene with build index " + std::to_string(index) +
                             " couldn't be loaded: out of range");
        return false;
    }
    // The newest request replaces the slot: after LoadScene(1) and LoadScene(2) in one frame, only
    // scene 2 is built.
    pending_ = std::make_unique<Pending>();
    pending_->index = index;
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    int index = buildIndexOf(name);
    if (index < 0) {
        engine_->log().error("Scene '" + name + "' couldn't be loaded because it is not in the scene list");
        return nullptr;
    }
    return LoadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    if (index < 0 || index >= sceneCount()) {
        engine_->log().error("Scene with build index " + std::to_string(index) +
                             " couldn't be loaded: out of range");
        return nullptr;
    }
    pending_ = std::make_unique<Pending>();
    pending_->index = index;
    pending_->op = std::make_shared<AsyncOperation>();
    // Caller and slot share the operation, so the caller can clear allowSceneActivation while
    // endOfFrame reports progress in it.
    return pending_->op;
}

void SceneManager::reloadActiveScene() {
    if (active_) LoadScene(active_->buildIndex());
}

bool SceneManager::loadNow(const std::string& name) {
    int index = buildIndexOf(name);
    if (index < 0) {
        engine_->log().error("Scene '" + name + "' couldn't be loaded because it is not in the scene list");
        return false;
    }
    // The old scene is destroyed before this returns, so code belonging to it must use LoadScene
    // instead.
    swapIn(build(index));
    return true;
}

std::unique_ptr<Scene> SceneManager::build(int index) {
    auto scene = std::make_unique<Scene>(*engine_, entries_[index].name, index);
    // Fills the scene while the old one is still active; activation is left to swapIn.
    entries_[index].builder(*scene);
    return scene;
}

void SceneManager::swapIn(std::unique_ptr<Scene> scene) {
    if (active_) {
        engine_->notifySceneUnloading(*active_);
        active_.reset(); // runs OnDisable / OnDestroy of everything in it
    }
    active_ = std::move(scene);
    // Reset before activate(), so start-up code in the new scene already reads 0.
    engine_->time().timeSinceLevelLoad = 0;
    active_->activate();
    for (auto& l : loaded_)
        l(*active_);
}

void SceneManager::endOfFrame() {
    if (!pending_) return;
    if (!pending_->op) {
        int index = pending_->index;
        // Emptied before building, so a load requested by the builder or during activation gets a
        // fresh slot and waits for the next endOfFrame.
        pending_.reset();
        swapIn(build(index));
        return;
    }
    // Background load: build this frame, activate on a later frame once allowed.
    if (!pending_->staged) {
        pending_->staged = build(pending_->index);
        pending_->op->progress = 0.9f;
        return;
    }
    if (!pending_->op->allowSceneActivation) return;
    auto op = pending_->op;
    auto staged = std::move(pending_->staged);
    // The local copies keep the operation and the staged scene alive past this reset.
    pending_.reset();
    swapIn(std::move(staged));
    op->progress = 1;
    op->isDone = true;
    // Runs after the swap, so the callback finds the new scene active.
    if (op->completed) op->completed();
}

void SceneManager::DontDestroyOnLoad(GameObject& root) {
    ENGINE_ASSERT(!root.parent(), "only root objects survive scene changes");
    if (root.scene() == persistent_.get()) return;
    // Re-home the subtree; its components keep their lifecycle state.
    auto self = root.detachFromParent();
    persistent_->roots_.push_back(std::move(self));
    root.setSceneRecursive(persistent_.get());
}

void SceneManager::unloadAll() {
    pending_.reset();
    if (active_) {
        engine_->notifySceneUnloading(*active_);
        active_.reset();
    }
    if (persistent_) {
        // Emptied but not deleted, so persistentScene() still returns a valid reference
        // afterwards.
        persistent_->destroyAll();
        persistent_->flushDestroyed();
    }
}

} // namespace engine

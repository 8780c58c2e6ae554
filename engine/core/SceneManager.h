// Scenes registered by name, numbered in registration order (the build index). Loading is
// deferred to the end of the frame that asked for it; a background load builds the new
// scene on the main loop over the following frames and swaps it in when allowed.
// Objects marked DontDestroyOnLoad live in a scene of their own that is never unloaded.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class Scene;
class GameObject;

struct AsyncOperation {
    float progress = 0; // 0.9 once built and waiting for activation, 1 when done
    bool isDone = false;
    bool allowSceneActivation = true;
    std::function<void()> completed;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void add(std::string name, Builder builder);
    int sceneCount() const { return static_cast<int>(entries_.size()); }
    int buildIndexOf(const std::string& name) const; // -1 if unknown
    const std::string& nameAt(int buildIndex) const;

    // Returns false (and logs) for an unknown scene.
    bool LoadScene(const std::string& name);
    bool LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    void reloadActiveScene();
    // Loads at once, outside a frame (start-up, tests).
    bool loadNow(const std::string& name);

    Scene* activeScene() const { return active_.get(); }
    Scene& persistentScene() { return *persistent_; }
    void DontDestroyOnLoad(GameObject& root);
    // Called after a scene became active (its Awake and OnEnable have run).
    void addLoadedListener(std::function<void(Scene&)> listener) { loaded_.push_back(std::move(listener)); }

    // --- driven by the engine
    template <class Fn> void forEachLive(Fn&& fn) {
        fn(*persistent_);
        if (active_) fn(*active_);
    }
    void endOfFrame();
    void unloadAll();

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    struct Pending {
        int index = -1;
        std::shared_ptr<AsyncOperation> op; // null for a plain load
        std::unique_ptr<Scene> staged;
    };
    std::unique_ptr<Scene> build(int index);
    void swapIn(std::unique_ptr<Scene> scene);

    Engine* engine_;
    std::vector<Entry> entries_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Pending> pending_;
    std::vector<std::function<void(Scene&)>> loaded_;
};

} // namespace engine

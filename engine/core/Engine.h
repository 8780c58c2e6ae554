// The engine context: owns the frame's services in start-up order (log, time, clock,
// random, input, scheduler, scenes) and the modules that join the frame. Runtimes create
// one Engine, feed it input and call frame() once per frame. No engine state is global.
#pragma once

#include "engine/base/Log.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Input.h"
#include "engine/core/Layers.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct EngineConfig {
    uint32_t seed = 1;
    std::unique_ptr<DeviceClock> clock; // default: the system clock
    std::unique_ptr<Platform> platform; // default: a recording (headless) platform
    std::string version = "0.1.0";
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Log& log() { return log_; }
    Time& time() { return time_; }
    DeviceClock& clock() { return *clock_; }
    void setClock(std::unique_ptr<DeviceClock> clock) { clock_ = std::move(clock); }
    Random& random() { return random_; }
    Input& input() { return input_; }
    Scheduler& scheduler() { return scheduler_; }
    SceneManager& scenes() { return scenes_; }
    Platform& platform() { return *platform_; }
    Layers& layers() { return layers_; }

    template <class T, class... Args> T& addModule(Args&&... args) {
        auto m = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *m;
        modules_.push_back(std::move(m));
        return ref;
    }
    template <class T> T* findModule() const {
        for (auto& m : modules_)
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<EngineModule>>& modules() const { return modules_; }

    // Runs one whole frame of `unscaledSeconds`. `draw` (optional) is called after
    // LateUpdate and before end-of-frame work, with the frame's final state.
    void frame(float unscaledSeconds);
    void setDrawHook(std::function<void()> draw) { draw_ = std::move(draw); }

    // --- application
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    const std::string& version() const { return version_; }
    // The runtime reports the application going to the background (true) and back (false);
    // every live component hears OnApplicationPause once per change.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    // OnApplicationQuit to every live component, then every scene is unloaded.
    void shutdown();
    // The game reports how its latest save went (true: it reached the disk). The engine knows
    // nothing of saving; a headless run whose last save failed exits with an error, so whoever
    // ran it learns that the player's game was not kept. Empty until the first report.
    void reportSaveResult(bool saved) { lastSaveSucceeded_ = saved; }
    std::optional<bool> lastSaveSucceeded() const { return lastSaveSucceeded_; }

    void notifySceneUnloading(Scene& scene);

private:
    Log log_;
    Time time_;
    std::unique_ptr<DeviceClock> clock_;
    std::unique_ptr<Platform> platform_;
    Random random_;
    Input input_;
    Layers layers_;
    Scheduler scheduler_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    SceneManager scenes_;
    std::function<void()> draw_;
    std::string version_;
    bool quitRequested_ = false;
    bool paused_ = false;
    bool shutDown_ = false;
    std::optional<bool> lastSaveSucceeded_;
};

} // namespace engine

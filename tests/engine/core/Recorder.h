// A component that writes each lifecycle call into a shared journal, for order tests.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <functional>
#include <string>
#include <vector>

namespace test {

using Journal = std::vector<std::string>;

// Entries read "tag:hook", such as "a:Awake". The journal is borrowed, not owned, and must outlive
// the engine, because unloading still writes OnDisable and OnDestroy.
class Recorder : public engine::Component {
    ENGINE_COMPONENT(Recorder)
public:
    Recorder(Journal* journal = nullptr, std::string tag = "", int order = 0)
        : journal_(journal)
        , tag_(std::move(tag))
        , order_(order) {}

    // Lower values run earlier: -100 comes before 0, and 0 before 10.
    int executionOrder() const override { return order_; }
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override {
        note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }
    void OnApplicationQuit() override { note("OnApplicationQuit"); }
    // One hook gives two different entries, so a test can tell pausing from resuming.
    void OnApplicationPause(bool paused) override { note(paused ? "Pause" : "Resume"); }

    // Optional extra work for a test, run after "Update" is noted, so the entry is there even if
    // this throws.
    std::function<void(Recorder&)> onUpdate;

private:
    void note(const char* what) {
        // Without a journal the calls are simply not recorded.
        if (journal_) journal_->push_back(tag_ + ":" + what);
    }
    Journal* journal_;
    std::string tag_;
    int order_;
};

// An engine with one live, empty scene named "test".
struct EngineWithScene {
    engine::Engine engine;
    EngineWithScene() {
        engine.log().setStderr(false);
        engine.scenes().add("test", [](engine::Scene&) {});
        engine.scenes().loadNow("test");
    }
    // Needs an active scene, which the constructor has loaded.
    engine::Scene& scene() { return *engine.scenes().activeScene(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(1.0f / 60.0f);
    }
};

// Keeps the entries that start with prefix, in their order. Since it is a plain prefix, "a" would
// also match "ab:Start"; add the colon to select one tag.
inline std::vector<std::string> only(const Journal& j, const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& s : j)
        if (s.rfind(prefix, 0) == 0) out.push_back(s);
    return out;
}

} // namespace test

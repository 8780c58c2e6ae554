/*
 * Wires the services together and drives them through one frame at a time. Time and clock advance
 * before other work, then modules, scenes and the scheduler take turns in fixed phases. Shutdown
 * tells live scenes first and unloads them afterwards, and the destructor runs it too.
 */
#include "engine/core/Engine.h"

#include "engine/core/Scene.h"

namespace engine {

Engine::Engine(EngineConfig config)
    : clock_(config.clock ? std::move(config.clock) : std::make_unique<SystemClock>())
    , platform_(config.platform ? std::move(config.platform) : std::make_unique<RecordingPlatform>())
    , random_(config.seed)
    , scheduler_(log_)
    , scenes_(*this)
    , version_(std::move(config.version)) {
    scheduler_.setClock(&time_);
}

Engine::~Engine() {
    shutdown();
}

void Engine::frame(float unscaledSeconds) {
    ++time_.frameCount;
    time_.advance(unscaledSeconds);
    clock_->advance(unscaledSeconds);
    input_.beginFrame();

    for (auto& m : modules_)
        m->preUpdate(*this);
    // Start and Update are separate passes, so the live scenes have been through their Start phase
    // before the first Update phase begins.
    scenes_.forEachLive([](Scene& s) { s.runStartPhase(); });
    scenes_.forEachLive([](Scene& s) { s.runUpdatePhase(); });
    scheduler_.update();
    for (auto& m : modules_)
        m->postUpdate(*this);
    scenes_.forEachLive([](Scene& s) { s.runLateUpdatePhase(); });
    for (auto& m : modules_)
        m->lateUpdate(*this);

    if (draw_) draw_();

    scheduler_.endOfFrame();
    for (auto& m : modules_)
        m->endOfFrame(*this);
    scenes_.forEachLive([](Scene& s) { s.flushDestroyed(); });
    scenes_.endOfFrame();
}

void Engine::setPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    scenes_.forEachLive([paused](Scene& s) { s.sendApplicationPause(paused); });
}

void Engine::shutdown() {
    if (shutDown_) return;
    // Set before the work begins, so a second call, such as the destructor's after an explicit
    // shutdown, returns at once.
    shutDown_ = true;
    scenes_.forEachLive([](Scene& s) { s.sendApplicationQuit(); });
    scenes_.unloadAll();
    scheduler_.clear();
}

void Engine::notifySceneUnloading(Scene& scene) {
    for (auto& m : modules_)
        m->sceneUnloading(*this, scene);
}

} // namespace engine

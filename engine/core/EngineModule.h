// A subsystem that takes part in the frame (physics, interface events, tweens, animation,
// asset hand-over, drawing preparation). Modules run in the order they were added.
//
// Frame order:
//   input.beginFrame -> preUpdate -> Start -> Update -> coroutines and delayed calls
//   -> postUpdate -> LateUpdate -> lateUpdate -> draw -> end-of-frame coroutines
//   -> endOfFrame -> destroyed objects freed -> pending scene change
//
// The game's modules and their order are installed in one place: engine/app/EngineModules.cpp.
#pragma once

namespace engine {

class Engine;
class Scene;

class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual const char* moduleName() const = 0;
    virtual void preUpdate(Engine&) {}
    virtual void postUpdate(Engine&) {}
    virtual void lateUpdate(Engine&) {}
    virtual void endOfFrame(Engine&) {}
    // A scene is about to be unloaded: drop anything that belongs to it.
    virtual void sceneUnloading(Engine&, Scene&) {}
};

} // namespace engine

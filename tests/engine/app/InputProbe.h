// A component that writes down, every frame, what the engine's input said, so tests can
// compare a script's frames with the documented gesture tables.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <string>
#include <vector>

namespace test {

struct InputFrame {
    int64_t frame = 0;
    bool down = false, held = false, up = false;
    engine::Vec2 position;
    float wheel = 0;
    std::vector<std::string> keysDown, keysUp;
    std::string text;
};

class InputProbe : public engine::Component {
    ENGINE_COMPONENT(InputProbe)
public:
    explicit InputProbe(std::vector<InputFrame>* frames = nullptr)
        : frames_(frames) {}
    void Update() override {
        const engine::Input& in = input();
        InputFrame f{time().frameCount,
                     in.pointerDown(),
                     in.pointerHeld(),
                     in.pointerUp(),
                     in.pointerPosition(),
                     in.wheel(),
                     {},
                     {},
                     in.textEntered()};
        for (const char* k : {"Escape", "Return", "A"}) {
            if (in.keyDown(k)) f.keysDown.push_back(k);
            if (in.keyUp(k)) f.keysUp.push_back(k);
        }
        if (frames_) frames_->push_back(f);
    }

private:
    std::vector<InputFrame>* frames_;
};

// A scene with just the probe.
inline auto probeScene(std::vector<InputFrame>* frames) {
    return [frames](engine::Scene& s) { s.createGameObject("Probe")->addComponent<InputProbe>(frames); };
}

} // namespace test

// The opening's loading screen: a bar that fills in irregular jumps of 10 % to 30 %, reaching
// 100 % between 3.5 and 5 seconds after it was started, and then asks the screen's animator to
// "close". `gameMask` starts it from the screen's animation or a button.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

class loadingBar final : public engine::Component {
    ENGINE_COMPONENT(loadingBar)

public:
    void Update() override;
    // One step: the value (and the time of the next step) grows by 0.5 to 1.5 of 5.
    void load();

    float timer = 0;
    float progress = 0.5f;
    bool start = false;
    engine::Ref<engine::ui::Image> bar;
    engine::Ref<engine::ui::Text> barText;
    engine::Ref<engine::Animator> ani;
};

class gameMask final : public engine::Component {
    ENGINE_COMPONENT(gameMask)

public:
    void loadstart();

    engine::Ref<loadingBar> loadingbar;
};

} // namespace game

// The "drag up to read on" hint of a story page: its fading group shows the hint while the page
// is free to move on and the player has left it still for kIdleSeconds, and hides it while a
// checkpoint holds the page, while the page moves, and at the page's end.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class CanvasGroup;
}

namespace game {

class StoryController;

class StoryReadHint final : public engine::Component {
    ENGINE_COMPONENT(StoryReadHint)
public:
    static constexpr float kIdleSeconds = 1.2f;
    static constexpr float kFadePerSecond = 4.0f;

    engine::Ref<StoryController> story;
    float endY = 0; // the page's last reading position: no hint there

    void Update() override;
    // Whether the hint is (becoming) visible.
    bool showing() const { return showing_; }

private:
    float lastY_ = 0;
    float still_ = 0;
    bool showing_ = false;
};

} // namespace game

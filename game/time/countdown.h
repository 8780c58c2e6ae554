// A once-a-second count-down shown on a label, with a fill image that grows as it runs. It
// starts at Start (when it has a label), runs once and does not restart:
//
//   seconds   countdownTime   label    fill (maxTime 120)
//   0         120             2分0秒    0
//   1         119             1分59秒   1/120
//   ...
//   120       0               0分0秒    1
//   121       -1              0        (unchanged)   the sequence ends, the value is logged
//
// It runs on real time by default, so it keeps counting under a modal panel's time scale 0.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
class Image;
} // namespace engine::ui

namespace game {

class countdown final : public engine::Component {
    ENGINE_COMPONENT(countdown)
public:
    float countdownTime = 120; // seconds left
    float maxTime = 120;       // seconds of a full count-down (the fill's scale)
    engine::Ref<engine::ui::Text> countdownText;
    engine::Ref<engine::ui::Image> countdownImage;
    bool unscaledTime = true; // false: it waits in game time and stops under time scale 0

    void Start() override;
    void remapRefs(const engine::RefRemap& map) override;

    bool finished() const { return finished_; }

private:
    engine::Coroutine run();
    void show();

    bool finished_ = false;
};

} // namespace game

// A once-a-second count-down shown on a label, with a fill image that grows as it runs. It
// starts at Start (when it has a label), runs once and does not restart:
//
//   seconds   countdownTime   label    fill (maxTime 120)
//   0         120             2分0秒    0
//   1         119             1分59秒   1/120
//   ...
//   120       0               0分0秒    1
//   121       -1              0        (unchanged)   it ends: the value is logged, onFinished runs
//
// Its time is the network clock's (found among the live scenes, or `timeSource`): until that
// clock has a time the count-down shows its full length and waits. Without a network clock in
// the game it runs on real time (scaled game time with unscaledTime off). Either way it counts
// to an end time, so it ends once, also when the clock jumps:
//   the clock jumps forward past the end   it ends at that frame, once
//   the clock jumps back                   the time left is kept (the end moves back too)
//   any jump after the end                 nothing: it never restarts nor ends twice
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>

namespace engine::ui {
class Text;
class Image;
} // namespace engine::ui

namespace game {

class countdown final : public engine::Component {
    ENGINE_COMPONENT(countdown)
public:
    float countdownTime = 120; // whole seconds left, as shown
    float maxTime = 120;       // seconds of a full count-down (the fill's scale)
    engine::Ref<engine::ui::Text> countdownText;
    engine::Ref<engine::ui::Image> countdownImage;
    bool unscaledTime = true;                  // without a network clock: real time, or game time if false
    engine::Ref<engine::Component> timeSource; // a NetworkTimeSource; empty: looked for at Start
    std::function<void()> onFinished;          // runs once, when the count-down ends

    void Start() override;
    void Update() override;
    void remapRefs(const engine::RefRemap& map) override;

    bool finished() const { return finished_; }

private:
    std::optional<double> nowSeconds() const;
    void show();
    void finish();

    bool running_ = false;
    bool counting_ = false; // the end time is known
    bool finished_ = false;
    bool networked_ = false;
    double end_ = 0;
    double last_ = 0;
};

} // namespace game

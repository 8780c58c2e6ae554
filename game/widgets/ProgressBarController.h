// The game's progress bar: a horizontal bar that eases its value towards a target, shows a
// text, raises events at its bounds and, in level mode, moves its range from step to step of a
// list of CatLevelInfo. The needs bars, the tail game and the story pages drive it.
//
// Made of three interface images: the component's own image is the background, its first
// child's image is the mask whose fill amount shows the value, and that child's first child's
// image is the fill. contentText is the first text label below the bar. All are found when
// the component wakes.
//
// Every frame, in this order (on real time by default, so the bar still moves while a modal
// panel holds game time at 0):
//   1. contentText shows `content`
//   2. the mask's fill = (current - minimum) / (maximum - minimum), clamped to 0..1; a bar whose
//      range is empty or reversed (maximum <= minimum: a top level with no next step) is full
//   3. while a change runs:
//        time > duration: the change ends and onIncreaseComplete runs (it stays stored);
//        otherwise time += frame time, factor = time / duration (0 for duration 0), clamped
//        to 0..1, current += factor * (changeTo - current)  (eases in, exact at the end)
//        no levels: minimumEvent(minimum) while current <= minimum, maximumEvent(maximum)
//        while current >= maximum, on every frame of the change
//        levels: current > maximum moves the range up (minimum = old maximum, maximum = the
//        first step past it, levelUpEvent(that step)); current < minimum moves it down
//        (maximum = old minimum, minimum = the step before the one ending there and
//        levelDownEvent(that step), or 0 at the first step)
//
// Starting a change: Increase(increment[, levels][, duration]) adds to the pending target
// (changeTo; or current when idle with changeTo 0), never below 0; SetCurrent(c[, duration])
// targets c (never below 0). A start call during a change retargets it.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "game/core/CatLevelInfo.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

class ProgressBarController final : public engine::Component {
    ENGINE_COMPONENT(ProgressBarController)
public:
    using ProgressBarCallback = std::function<void()>;

    // --- the change under way
    float changeTo = 0;
    float time = 0;
    float duration = 0;
    bool isLerping = false;

    // --- found when the component wakes
    engine::Ref<engine::ui::Image> back, mask, fill;
    engine::Ref<engine::ui::Text> contentText;

    // --- shown value (minimum and maximum are scene settings until a level crossing moves them)
    float minimum = 0;
    float maximum = 100;
    float current = 0;
    std::string content;
    engine::Color backgroundColor = engine::Color::white();
    engine::Color fillColor = engine::Color::white();

    engine::ui::UiEvent<CatLevelInfo> levelUpEvent, levelDownEvent;
    engine::ui::UiEvent<float> minimumEvent, maximumEvent;

    // Set by the level-aware Increase; while present the bar runs in level mode.
    std::optional<std::vector<CatLevelInfo>> levels;
    ProgressBarCallback onIncreaseComplete;

    // Real time (default) or game time for the change step.
    bool unscaledTime = true;

    void Awake() override;
    void Update() override;
    void remapRefs(const engine::RefRemap& map) override;

    ProgressBarController& Increase(float increment);
    ProgressBarController& Increase(float increment, float duration);
    ProgressBarController& Increase(float increment, const std::vector<CatLevelInfo>& levels);
    ProgressBarController& Increase(float increment, const std::vector<CatLevelInfo>& levels, float duration);
    void SetCurrent(float c, float duration = 0);
    ProgressBarController& OnIncreaseComplete(ProgressBarCallback callback);
    void SetContent(std::string text) { content = std::move(text); }
    // current = 0 and changeTo = 0; a change under way goes on.
    void Reset();

    // The share of the bar drawn filled, 0..1 (full when maximum <= minimum).
    float GetCurrentFill() const;
    // One change step of `seconds` (Update calls it with the frame's time).
    void Lerping(float seconds);

private:
    void findParts();
    void draw();
    void crossLevels();
    void start(float target, float seconds);
};

} // namespace game

/*
 * Eases a value towards a target and draws it as a bar. Increase and SetCurrent both end in start,
 * which only records the target and restarts the timer; Update does the moving. It draws first and
 * steps second, so a step shows one frame after it is computed. Lerping then reports to the two
 * bound events or, once levels are set, to crossLevels.
 */
#include "game/widgets/ProgressBarController.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Depth first: a child's own label wins over those below it, and those win over the next
// sibling's. Null when there is none.
engine::ui::Text* firstTextBelow(engine::GameObject& o) {
    for (size_t i = 0; i < o.childCount(); ++i) {
        engine::GameObject& child = *o.child(i);
        if (auto* t = child.getComponent<engine::ui::Text>()) return t;
        if (auto* t = firstTextBelow(child)) return t;
    }
    return nullptr;
}

} // namespace

void ProgressBarController::Awake() {
    findParts();
    // Colours set before waking are lost here; later ones show at the next draw.
    backgroundColor = engine::Color::white();
    fillColor = engine::Color::white();
}

void ProgressBarController::findParts() {
    engine::GameObject& self = gameObject();
    back = self.getComponent<engine::ui::Image>();
    // Parts are found by child order, so reordering the bar's children changes which image is
    // which. Each may stay null, and draw tests for that.
    if (self.childCount() > 0) {
        engine::GameObject& maskObject = *self.child(0);
        mask = maskObject.getComponent<engine::ui::Image>();
        if (maskObject.childCount() > 0) fill = maskObject.child(0)->getComponent<engine::ui::Image>();
    }
    contentText = firstTextBelow(self);
    if (!mask) log().warning("Progress bar \"" + self.name() + "\" has no mask image; it shows no value");
}

void ProgressBarController::Update() {
    draw();
    if (isLerping) Lerping(unscaledTime ? engine().time().unscaledDeltaTime : engine().time().deltaTime);
}

float ProgressBarController::GetCurrentFill() const {
    float range = maximum - minimum;
    // An empty or reversed range (a top level with no next step) reads as a full bar.
    if (!(range > 0) || !std::isfinite(range)) return 1;
    float share = (current - minimum) / range;
    return std::isfinite(share) ? std::clamp(share, 0.0f, 1.0f) : 1.0f;
}

void ProgressBarController::draw() {
    if (engine::ui::Text* text = contentText.get())
        if (text->text() != content) text->setText(content);
    if (engine::ui::Image* m = mask.get()) m->setFillAmount(GetCurrentFill());
    if (engine::ui::Image* b = back.get()) b->setColor(backgroundColor);
    if (engine::ui::Image* f = fill.get()) {
        f->setColor(fillColor);
        // Masks clip to rectangles only, so a filled mask would not cut its child: a fill drawn
        // as a filled image takes the mask's amount itself.
        if (f->type() == engine::ui::ImageType::Filled) f->setFillAmount(GetCurrentFill());
    }
}

void ProgressBarController::Lerping(float seconds) {
    if (!isLerping) return;
    if (time > duration) {
        // Cleared before the callback runs, so that a change started from inside it keeps going.
        isLerping = false;
        if (onIncreaseComplete) {
            ProgressBarCallback callback = onIncreaseComplete; // it may store another one
            callback();
        }
        return;
    }
    time += seconds;
    float factor = duration > 0 ? std::clamp(time / duration, 0.0f, 1.0f) : 0.0f;
    // The factor applies to the distance still left, so steps compound: from 0 to 100 over 1 s in
    // frames of 0.25 s, current goes 25, 62.5, 90.625, 100.
    current += factor * (changeTo - current);
    if (levels) {
        crossLevels();
        return;
    }
    if (current <= minimum) minimumEvent.invoke(minimum);
    if (current >= maximum) maximumEvent.invoke(maximum);
}

void ProgressBarController::crossLevels() {
    const std::vector<CatLevelInfo>& steps = *levels;
    // At most one step up per call. With steps 100 and 250 and a range of 0..100, a current of 120
    // gives the range 100..250 and raises levelUpEvent for 250. The steps must be in rising order,
    // as the first match is taken as the nearest.
    if (current > maximum) {
        float oldMaximum = maximum;
        minimum = oldMaximum;
        auto next = std::find_if(steps.begin(), steps.end(),
                                 [&](const CatLevelInfo& s) { return float(s.exp) > oldMaximum; });
        if (next != steps.end()) {
            maximum = float(next->exp);
            levelUpEvent.invoke(*next);
        }
    }
    if (current < minimum) {
        float oldMinimum = minimum;
        maximum = oldMinimum;
        // Exact comparison works because a bound set by a crossing came from the same float(exp).
        // With steps 100, 250 and 500 and a range of 250..500, a current of 200 gives 100..250.
        auto at = std::find_if(steps.begin(), steps.end(),
                               [&](const CatLevelInfo& s) { return float(s.exp) == oldMinimum; });
        if (at != steps.end() && at != steps.begin()) {
            const CatLevelInfo& before = *std::prev(at);
            minimum = float(before.exp);
            levelDownEvent.invoke(before);
        } else {
            minimum = 0;
        }
    }
}

void ProgressBarController::start(float target, float seconds) {
    duration = seconds;
    time = 0;
    // Written this way round, the test also turns a NaN target into 0.
    changeTo = target > 0 ? target : 0;
    isLerping = true;
}

ProgressBarController& ProgressBarController::Increase(float increment) {
    return Increase(increment, 0.0f);
}

ProgressBarController& ProgressBarController::Increase(float increment, float seconds) {
    // Calls made during a change add up: at current 40 with changeTo 0, two increases of 10 target
    // 50 and then 60, however far the bar has moved.
    float base = (!isLerping && changeTo == 0) ? current : changeTo;
    start(base + increment, seconds);
    return *this;
}

ProgressBarController& ProgressBarController::Increase(float increment,
                                                       const std::vector<CatLevelInfo>& steps) {
    return Increase(increment, steps, 0.0f);
}

ProgressBarController&
ProgressBarController::Increase(float increment, const std::vector<CatLevelInfo>& steps, float seconds) {
    // Keeps its own copy of the list. The plain Increase does not clear it, so later calls stay in
    // level mode.
    levels = steps;
    return Increase(increment, seconds);
}

void ProgressBarController::SetCurrent(float c, float seconds) {
    start(c, seconds);
}

ProgressBarController& ProgressBarController::OnIncreaseComplete(ProgressBarCallback callback) {
    onIncreaseComplete = std::move(callback);
    return *this;
}

void ProgressBarController::Reset() {
    current = 0;
    // With changeTo at 0 as well, the next Increase on an idle bar counts from current.
    changeTo = 0;
}

void ProgressBarController::remapRefs(const engine::RefRemap& map) {
    map.apply(back);
    map.apply(mask);
    map.apply(fill);
    map.apply(contentText);
}

} // namespace game

/*
 * Runs chapter 4's clock, which the player winds by dragging the minute hand clockwise. The end of
 * the dialogue releases the page's first stop, and a fully wound clock releases the second. A
 * press starts a grab; Update then adds its clockwise movement to a total that survives from one
 * grab to the next. That total drives the hour hand, the progress text and an animation.
 */
#include "game/story/chapter04/Story04Controller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

void Story04Controller::remapRefs(const engine::RefRemap& map) {
    ComicChapterController::remapRefs(map);
    map.apply(clockbutton);
    map.apply(minuteGO);
    map.apply(hourGO);
    map.apply(animator01);
    map.apply(clockRing);
    map.apply(turnsText);
}

// The animator is enabled before the base class takes its step.
void Story04Controller::clickToTalk() {
    if (engine::Animator* a = animator.get()) a->setEnabled(true);
    ComicChapterController::clickToTalk();
}

void Story04Controller::dialogEnd() {
    ComicChapterController::dialogEnd();
    releaseFirstStop(); // the plants' talk is over: the page goes on to the clock
}

float Story04Controller::signedAngle(engine::Vec2 from, engine::Vec2 to) {
    float a = std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
    // From (10, 0) to (0, -10) this gives -90, a clockwise quarter turn. A result that is not
    // finite becomes 0, so it cannot spoil the running total.
    return std::isfinite(a) ? a / engine::kDegToRad : 0;
}

// Takes the short way over the seam: -170 to 170 is -20, not 340.
float Story04Controller::angleStep(float last, float now) {
    if (last > 90 && now < -90) return now + 360 - last;
    if (last < -90 && now > 90) return now - 360 - last;
    return now - last;
}

engine::Vec2 Story04Controller::minuteCentre() const {
    engine::GameObject* m = minuteGO.get();
    // Without a minute hand the angles are measured around (0, 0), and winding still counts.
    if (!m) return {};
    auto& rt = engine::ui::rectTransformOf(*m);
    return rt.localToScreen({0, 0});
}

// Resets the grab alone, so turns made in several grabs add up.
void Story04Controller::clockClicked() {
    if (isDragClockComplete) return;
    dragStartMousePosition = input().pointerPosition();
    clockDragging = true;
    lastDragAngle = 0;
    shownTurn_ = 0;
    firstFrame_ = true;
}

void Story04Controller::Update() {
    if (clockDragging && !isDragClockComplete) {
        engine::Vec2 centre = minuteCentre();
        float c = signedAngle(dragStartMousePosition - centre, input().pointerPosition() - centre);
        // Only the grab's first frame has no change: a pointer passing back over the grab point
        // (c exactly 0 again) keeps counting.
        float e = firstFrame_ ? 0 : angleStep(lastDragAngle, c);
        firstFrame_ = false;
        lastDragAngle = c;
        if (e < 0) {
            minuteTotalAngle += -e;
            // Remembers the angle last drawn. Turned to -90, back to -60 and released, the hand
            // still shows -90, so that is what minuteAngle must take over; adding c would make the
            // hand jump at the next grab.
            shownTurn_ = c;
            if (engine::GameObject* m = minuteGO.get()) m->transform().setLocalRotation(minuteAngle + c);
            if (engine::GameObject* h = hourGO.get())
                h->transform().setLocalRotation(hourStartAngle - minuteTotalAngle / 12);
        }
        // Past six turns by more than the rounding of summed pointer angles: six turns exactly
        // (as near as a finger gets) do not wind it yet.
        if (minuteTotalAngle > kTurnsToWind * 360 + kTurnTolerance) {
            // Set once and for good: it blocks further grabs, so clockFinished runs a single time.
            isDragClockComplete = true;
            clockDragging = false;
            minuteAngle += shownTurn_;
            if (engine::Animator* ring = clockRing.get()) ring->SetTrigger("ring");
            clockFinished();
        } else if (!input().pointerHeld() || input().pointerUp()) {
            minuteAngle += shownTurn_;
            clockDragging = false;
        }
    }
    float turns = minuteTotalAngle / 360;
    if (engine::ui::Text* t = turnsText.get()) {
        // Whole turns only: 2.9 turns show as 2, and the number never exceeds the goal.
        int shown = std::min(int(kTurnsToWind), int(turns));
        std::string text = isDragClockComplete ? "发条上好了！"
                                               : "发条：" + std::to_string(shown) + " / " +
                                                     std::to_string(int(kTurnsToWind)) + " 圈";
        if (t->text() != text) t->setText(text);
    }
    if (turns >= 1)
        if (engine::Animator* a = animator01.get()) {
            a->SetTrigger("a");
            // The animation's position comes from the winding, not from elapsed time: it stands at
            // its start after one turn, moves on with the total and stops at its end.
            a->Play("New State 0", 0, std::min(1.0f, (turns - 1) * kDaysPerTurn));
        }
}

void Story04Controller::clockFinished() {
    if (engine::GameObject* b = clockbutton.get()) b->SetActive(true);
    // Skipped when switch1 is already set, so the stop is not released again.
    if (!switch1) releaseSecondStop();
}

} // namespace game

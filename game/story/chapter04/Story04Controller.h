// Chapter 4: winter, and 小樱 alone in the quiet house. The page stops first at the windowsill:
// once the plants are rid of their dead leaves the dialogue begins (the last plant's message),
// and when it ends the page goes on. It stops again at the clock nobody has wound: the player
// turns the minute hand clockwise around the dial; counter-clockwise turns count for nothing.
// From the first full turn the days outside the window run with the winding (animator01 is
// scrubbed to (turns - 1) x 0.3 of its "New State 0"); after more than six turns the clock runs
// again: clockFinished() shows clockbutton and lets the page on to the spring.
//
// Winding, frame by frame while the minute hand is held (clockClicked on pressing it):
//   c  the signed angle (degrees, counter-clockwise positive) from the grab point to the pointer,
//      around the hand's centre, on the screen
//   e  c's change since the last frame, taken the short way across the ±180° seam; 0 on the
//      first frame of a grab (only then: passing the grab point again keeps counting)
//   e < 0 (clockwise)   minuteTotalAngle += -e; the minute hand turns to minuteAngle + c and the
//                       hour hand to hourStartAngle - minuteTotalAngle / 12
//   release             minuteAngle keeps the turn the hand shows
#pragma once

#include "engine/ui/Text.h"
#include "game/story/comic/ComicChapterController.h"
#include "game/time/ClockFinishedListener.h"

namespace game {

class Story04Controller final : public ComicChapterController, public ClockFinishedListener {
    ENGINE_COMPONENT(Story04Controller)
public:
    static constexpr float kTurnsToWind = 6.0f;
    static constexpr float kTurnTolerance = 0.5f; // degrees
    static constexpr float kDaysPerTurn = 0.3f;   // animator01's normalised time per turn past the first

    engine::Ref<engine::GameObject> clockbutton; // shown once the clock is wound
    engine::Ref<engine::GameObject> minuteGO;
    engine::Ref<engine::GameObject> hourGO;
    engine::Vec2 dragStartMousePosition{};
    bool isDragClockComplete = false;
    bool clockDragging = false;
    float lastDragAngle = -280;
    float minuteAngle = 0;
    float minuteTotalAngle = 0;
    float hourStartAngle = 0;
    engine::Ref<engine::Animator> animator01;
    engine::Ref<engine::Animator> clockRing; // the clock's bell ("ring"), if it has one
    engine::Ref<engine::ui::Text> turnsText; // "发条：2 / 6 圈", if shown

    void Update() override;
    void remapRefs(const engine::RefRemap& map) override;

    void clickToTalk() override;
    void dialogEnd() override;
    void clockClicked();
    // The clock is wound (or its ringing, relayed by clockend, has ended): clockbutton shows and
    // the page goes on. Again later: nothing more.
    void clockFinished() override;

    // The signed angle in degrees (-180..180, counter-clockwise positive) from `from` to `to`.
    static float signedAngle(engine::Vec2 from, engine::Vec2 to);
    // The change from `last` to `now`, the short way across the seam.
    static float angleStep(float last, float now);

private:
    engine::Vec2 minuteCentre() const;
    float shownTurn_ = 0;     // c when the hand last followed the pointer
    bool firstFrame_ = false; // of the current grab: no change yet
};

} // namespace game

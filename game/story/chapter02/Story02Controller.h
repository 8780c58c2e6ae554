// Chapter 2, the garden's wait for spring: a pair puzzle of the garden's things, a pump's crank
// that raises the water, a rainbow, and a clock turned through autumn and winter.
//
//   order  at                     checkpoint   done by
//   1      ELIMINATING_CUTSCENE_Y  pair puzzle  every pair of cards matched (the page starts here)
//   2      PIPE_CUTSCENE_Y         pump         the crank turned until the pipe bar is full
//   3      RAINBOW_CUTSCENE_Y      rainbow      by itself: its animation plays when the page arrives
//   4      CLOCK_CUTSCENE_Y        the clock    the page ends here; the clock's game does not gate it
//
// Turning (crank and minute hand): the pointer's angle around the object's centre, from where the
// turn began, in degrees (-180..180, counter-clockwise positive); its change per frame taken the
// short way across the ±180° seam. A clockwise turn of the crank fills the pipe bar by 50 a turn
// (counter-clockwise empties it, below zero too); only clockwise turns move the clock.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "game/story/pages/StoryController.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
} // namespace engine

namespace game {

class ProgressBarController;

class Story02Controller final : public StoryController {
    ENGINE_COMPONENT(Story02Controller)
public:
    float ELIMINATING_CUTSCENE_Y = -1960, PIPE_CUTSCENE_Y = -785, RAINBOW_CUTSCENE_Y = 210,
          CLOCK_CUTSCENE_Y = 1235;

    // --- the pair puzzle
    bool eliminatingEnableClick = true;
    bool isEliminatingDone = false;
    engine::Ref<engine::GameObject> eliminatingItem_1, eliminatingItem_2;
    engine::Ref<engine::GameObject> eliminatings;
    engine::Ref<engine::GameObject> eliminatingBackgroundComplete;

    // --- the pump
    bool isDragPipeComplete = false, pipeDragging = false;
    engine::Vec2 dragStartMousePosition{};
    float pipeAngle = 0, lastDragAngle = 0;
    float pipeStartY = -280;
    engine::Ref<engine::GameObject> pipeImage, pipeUIImage;
    engine::Ref<ProgressBarController> pipeProgressBar;

    // --- the rainbow
    bool rainbowComplete = false;
    engine::Ref<engine::SkeletonAnimation> rainbowSG;

    // --- the clock
    engine::Ref<engine::GameObject> minuteGO, hourGO;
    bool isDragClockComplete = false, clockDragging = false;
    float minuteAngle = 0, minuteTotalAngle = 0, hourStartAngle = 0;
    engine::Ref<engine::GameObject> autumnDayGO, autumnNightGO, winterDayGO, winterNightGO;
    // Shown once the clock has gone round three times (spring is near).
    engine::Ref<engine::GameObject> clockDoneGO;

    void Awake() override;
    void Update() override;
    bool EnableDrag() override;

    // --- bound in the scene
    void OnEliminatingItemClick(engine::GameObject& item);
    void OnPipeDragStart();
    void OnMinuteDragStart();

    // --- steps
    void CompareEliminatingItem();
    void CheckEliminatingDone();
    bool EliminatingCutsceneComplete() const { return isEliminatingDone; }
    bool DragPipeCutSceneComplete();
    bool RainbowCutSceneComplete();
    bool FinalCutscene();

    // The signed angle (degrees, counter-clockwise positive) from (from - centre) to (to - centre).
    static float pointerAngle(engine::Vec2 centre, engine::Vec2 from, engine::Vec2 to);
    // The change from `last` to `now` taken the short way across the ±180° seam; 0 on the first
    // frame of a turn (which has no last angle).
    static float angleStep(float last, float now, bool firstFrame);

private:
    void turnPipe();
    void turnClock();
    void showSeasons();
    engine::Vec2 screenCentre(const engine::GameObject& o) const;
    bool seasonsShown_[3] = {false, false, false};
    // A turn's first frame has no previous angle. (Telling it by a previous angle of 0 would also
    // drop every frame that follows one where the pointer was back on its starting line.)
    bool firstTurnFrame_ = false;
};

} // namespace game

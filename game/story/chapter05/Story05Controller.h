// Chapter 5: a page the player drags up through six checkpoints, each waiting for its panel:
//
//   checkpoint              y       waits for
//   doorbell                -2700   three rings fill the bar; a shadow passes the window
//                                   (the page does not move at all until then)
//   letter                  -1625   the letter slides out from under the door (1.5 s)
//   reading the letter      -515    the cats read it; the ellipsis runs out (1.5 s)
//   watering                625     three flowers watered, one after the other, until they bloom
//   the rubbed picture      1765    more than 95 % of the picture uncovered
//   the closing dialogue    2894    the page's end: the dialogue turns to its second line
//
// A ring (OnDoorbellClick) swings the bell "left" or "right" in turn; when the swing ends the bar
// gains a third. A watering tap (OnWateringClick) is taken only while no watering plays: "watering",
// then the bar gains a third and "01idle" loops; a full bar makes the flower bloom ("01change",
// "02change", "03change") and the bar starts again for the next one.
#pragma once

#include "engine/core/Ref.h"
#include "game/story/pages/StoryController.h"

#include <cstdint>

namespace engine {
class GameObject;
class PathAnimator;
class SkeletonAnimation;
} // namespace engine

namespace game {

class Dear31ErasureDemo;
class ProgressBarController;

class Story05Controller final : public StoryController {
    ENGINE_COMPONENT(Story05Controller)
public:
    float DOORBELL_CUTSCENE_Y = -2700, LETTER_CUTSCENE_Y = -1625, READ_LETTER_CUTSCENE_Y = -515,
          WATERING_CUTSCENE_Y = 625, ERASURE_CUTSCENE_Y = 1765, FINAL_CUTSCENE_Y = 2894;
    static constexpr float kUncoveredToPass = 0.95f;

    bool isDoorbellCutsceneComplete = false, isLetterCutsceneComplete = false,
         isReadLetterCutsceneComplete = false, isWateringCutsceneComplete = false,
         isErasureCutsceneComplete = false;

    bool doorbellLeft = true;
    engine::Ref<engine::SkeletonAnimation> doorbellSG;
    engine::Ref<ProgressBarController> doorbellProgressBar;
    engine::Ref<engine::PathAnimator> shadowGO;

    engine::Ref<engine::GameObject> letterCutsceneContentGO, letterCutsceneCat1GO, letterCutsceneCat2GO,
        readLetterCutsceneCat1GO, readLetterCutsceneCat2GO, ellipsesMaskGO;

    int32_t wateringFlowerNo = 0;
    bool wateringButtonClickable = true;
    engine::Ref<ProgressBarController> wateringProgressBar;
    engine::Ref<engine::SkeletonAnimation> wateringSG;

    engine::Ref<Dear31ErasureDemo> dear31ErasureDemo;
    engine::Ref<engine::GameObject> finalCutsceneDialog1GO, finalCutsceneDialog2GO;

    void Awake() override;
    // The photo takes the finger only while the page waits at it; elsewhere a drag over the photo
    // moves the page.
    void Update() override;
    void OnDestroy() override;
    void remapRefs(const engine::RefRemap& map) override;
    bool EnableDrag() override;

    void OnDoorbellClick();
    void OnWateringClick();
    void OnDoorbellMax(float value);
    void OnWateringMax(float value);
    void DoorbellCutsceneFinish();
    void LetterCutsceneCameraMove();
    void ReadLetterCutsceneAnimate();
    void FinalCutsceneDialog();
    bool DoorbellCutsceneComplete() const { return isDoorbellCutsceneComplete; }

private:
    // The full bar's handlers run on every frame the bar stays full: these make them act once.
    bool shadowStarted_ = false;
    bool flowerChanging_ = false;
    engine::Tween letterMove_, ellipsesMove_, shadowWait_;
};

} // namespace game

// Chapter 1, 小樱 wakes up: a butterfly on her ears, her eyes opening, flowers for the basket.
//
//   order  at                        checkpoint    done by
//   1      EARS_CUTSCENE_Y           ears          the ear game: tap the ear the butterfly sits on,
//                                                  three times left, then three times right
//   2      EYES_CUTSCENE_Y           eyes          by itself: the eyes open when the page arrives
//   3      OPEN_EYE_CUTSCENE_Y       open eyes     holding the eyes open for openEyesThreshold s
//   4      PICK_FLOWERS_CUTSCENE_Y   flowers       a flower dropped on each of the three anchors
//   5      FINAL_CUTSCENE_Y          the end       never: the page ends there
//
// The ear bar's values stay in 32-bit floats (steps of 20 to 60 and 120 are exact).
#pragma once

#include "engine/anim/Spline.h"
#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "game/story/pages/StoryController.h"

#include <vector>

namespace engine {
class GameObject;
class SkeletonAnimation;
} // namespace engine
namespace engine::ui {
class Image;
}

namespace game {

class ProgressBarController;
class Eyelids;

class Story01Controller final : public StoryController {
    ENGINE_COMPONENT(Story01Controller)
public:
    float EARS_CUTSCENE_Y = -1620, EYES_CUTSCENE_Y = -440, OPEN_EYE_CUTSCENE_Y = 760,
          PICK_FLOWERS_CUTSCENE_Y = 1870, FINAL_CUTSCENE_Y = 2894;

    bool earsCutsceneComplete = false, eyesCutsceneComplete = false, openEyeCutsceneComplete = false,
         pickFlowersCutsceneComplete = false;
    bool earCutsceneTrigger = false, earCutSceneStart = false;
    bool isButterflyLandOnLeft = false, isEarTriggerLeft = false, earClickEnable = false;

    // The butterfly's five flights, in the butterfly's parent's space, and their samples.
    engine::Spline butterflySpline_1, butterflySpline_2, butterflySpline_3, butterflySpline_4,
        butterflySpline_5;
    std::vector<engine::Vec3> butterflyPath_1, butterflyPath_2, butterflyPath_3, butterflyPath_4,
        butterflyPath_5;
    engine::Ref<engine::SkeletonAnimation> butterflySG, catEarsSG;
    engine::Ref<ProgressBarController> earsProgressBar;

    engine::Ref<engine::GameObject> eyeCloseGO, eyeOpenGO;
    float openEyesThreshold = 1;
    float holdOpenEyesTime = 0;
    bool holdOpenEyesButton = false;
    engine::Ref<engine::GameObject> eyelidsGO;
    engine::Ref<Eyelids> eyelidsMaterial;
    engine::Ref<engine::GameObject> openEyesBackgroundGO;
    engine::Ref<engine::ui::Image> openEyesBackgroundImage;
    // The hold button; it goes once the eyes are open for good.
    engine::Ref<engine::GameObject> openEyesButtonGO;

    engine::Ref<engine::GameObject> draggingFlower;
    bool isDraggingFlower = false;
    engine::Ref<engine::GameObject> flowerAnchor_1, flowerAnchor_2, flowerAnchor_3;
    engine::Ref<engine::GameObject> flowerAnchor_1_1, flowerAnchor_2_1, flowerAnchor_3_1;
    // How near (screen pixels) a dropped flower must be to an anchor.
    float flowerDropDistance = 30;

    void Awake() override;
    void Update() override;
    bool EnableDrag() override;

    // --- bound in the scene
    void OnEarClick(engine::GameObject& trigger);
    void OnOpenEyePointerDown();
    void OnOpenEyePointerUp();
    void OnFlowerBeginDrag(engine::GameObject& flower);

    // --- steps
    void InitButterflyPaths();
    bool DropFlower(engine::GameObject* anchor, engine::GameObject* pairedAnchor);
    bool DragEarsComplete();
    bool EyesComplete();
    bool OpenEyesComplete();
    bool PickFlowersComplete();
    bool FinalCutscene();

private:
    void fly(const std::vector<engine::Vec3>& path, float seconds, std::function<void()> then);
    void afterEarTap();
    void updateOpenEyes(float dt);
    void updateDraggedFlower();
    engine::Vec2 pointerOnCanvasParent(engine::GameObject& parent) const;
};

} // namespace game

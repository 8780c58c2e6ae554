// Chapter 7: a page the player never drags. Its buttons move it, each first hiding itself:
//
//   OnTrasition1Clicked   the mask fades in; sg0 plays "02" (falling asleep) while the mask fades
//                         out 0.2 s later; when "02" ends the mask fades in again, sg0 loops "03"
//                         (dreaming), the mask fades out 0.2 s later and the page moves to
//                         Y_02_00 (2 s), then Y_02_01 (1 s)
//   OnMsg1ButtonClicked   msg1 fades in (0.5 s), then the page moves to Y_02_02
//   OnMsg2ButtonClicked   msg2 fades in, then Y_02_03 and Y_02_04
//   OnMsg4ButtonClicked   msg4 fades in, then Y_02_05
//   OnMsg5ButtonClicked   msg5 fades in, then Y_02_06, Y_02_07 and Y_03; then sg1 plays
//                         "disappear" once and loops "eye"
// Page moves take 1 s each unless said otherwise and snap to whole units.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"
#include "game/story/pages/StoryController.h"

#include <array>
#include <vector>

namespace engine {
class GameObject;
class SkeletonAnimation;
} // namespace engine
namespace engine::ui {
class CanvasGroup;
}

namespace game {

class Story07Controller final : public StoryController {
    ENGINE_COMPONENT(Story07Controller)
public:
    float Y_02_00 = -2500, Y_02_01 = -2500, Y_02_02 = -2500, Y_02_03 = -2500, Y_02_04 = -2500,
          Y_02_05 = -2500, Y_02_06 = -2500, Y_02_07 = -2500, Y_03 = -2500;
    engine::Ref<engine::SkeletonAnimation> sg0, sg1;
    engine::Ref<engine::ui::CanvasGroup> innerMask;
    float innerMaskFadeDuration = 0.5f;
    std::array<engine::Ref<engine::ui::CanvasGroup>, 8> msg; // msg0 .. msg7

    bool EnableDrag() override { return false; } // only the buttons move this page

    void OnTrasition1Clicked(engine::GameObject& button);
    void OnMsg1ButtonClicked(engine::GameObject& button);
    void OnMsg2ButtonClicked(engine::GameObject& button);
    void OnMsg4ButtonClicked(engine::GameObject& button);
    void OnMsg5ButtonClicked(engine::GameObject& button);
    // Fades the mask out 0.2 s from now.
    void DelayFade();

    void remapRefs(const engine::RefRemap& map) override;
    void OnDestroy() override;

private:
    void fadeMask(float alpha, std::function<void()> then = {});
    // Fades message `index` in, then walks the page through `stops`, 1 s each, then runs `then`.
    void reveal(int index, std::vector<float> stops, std::function<void()> then = {});
    void walk(std::vector<float> stops, size_t next, std::function<void()> then);

    std::vector<engine::Tween> fades_;
};

} // namespace game

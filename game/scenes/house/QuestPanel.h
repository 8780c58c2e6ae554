// The quest panel of the house screen and the button that opens it (任务, at the left edge under
// the coin counter, with a badge while a quest is new or can be turned in): a card that slides in
// from the left with one entry per active quest, a line when there is none, and a close button. The panel's
// quest board is a save participant: build it before the scene's first frame.
#pragma once

#include "engine/core/Ref.h"
#include "game/widgets/UiKit.h"

#include <memory>

namespace engine {
class GameObject;
class Scene;
namespace ui {
class Button;
}
} // namespace engine

namespace game {
class QuestBoard;
struct MainSceneParts;
namespace decorate {
class DecorationArt;
}
} // namespace game

namespace game::house_scene {

// The round buttons at the screen's left edge (任务, 手账): the house's own, a little smaller.
inline constexpr uikit::RoundButtonLook kEdgeButtonLook{
    .size = {150, 186}, .face = 136, .icon = 78, .captionWidth = 150, .captionHeight = 46, .captionSize = 34};

struct QuestPanel {
    engine::Ref<QuestBoard> board;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::ui::Button> openButton, closeButton;
};

QuestPanel addQuestPanel(engine::Scene& scene, MainSceneParts& parts,
                         std::shared_ptr<const decorate::DecorationArt> art);

} // namespace game::house_scene

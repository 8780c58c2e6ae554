// The book of the house screen and the button that opens it (手账, at the left edge under 任务):
// a card over a dimmed house with two tab headers, 日记 and 成就, their contents, and a close
// button. The achievement tab shows one card per achievement of the save; the diary tab's
// content object (`diaryContent`) is where the diary's own page is built.
#pragma once

#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class GameObject;
class Scene;
namespace ui {
class Button;
}
} // namespace engine

namespace game {
class BookController;
struct MainSceneParts;
namespace decorate {
class DecorationArt;
}
} // namespace game

namespace game::house_scene {

struct BookPanel {
    engine::Ref<BookController> book;
    engine::Ref<engine::GameObject> diaryContent, achievementContent;
    engine::Ref<engine::ui::Button> openButton, closeButton;
};

BookPanel addBookPanel(engine::Scene& scene, MainSceneParts& parts,
                       std::shared_ptr<const decorate::DecorationArt> art);

} // namespace game::house_scene

// What every story chapter's scene is made of: the long page the player drags (laid out so that
// a panel placed at reading position Y is centred on the screen when the page stands at Y), the
// way back to the house, and the "coming soon" page of a chapter not yet drawn.
#pragma once

#include "engine/base/Math.h"
#include "game/scenes/story/StoryScreen.h"

#include <string>

namespace engine {
class Scene;
}

namespace game {
class StoryPageDrag;
class storyMenu;
} // namespace game

namespace game::story_scene {

inline constexpr const char* kHouseSceneName = "mainScene";

struct StoryPage {
    engine::GameObject* page = nullptr; // the dragged rectangle (canvas child "Page")
    StoryPageDrag* drag = nullptr;
    float startY = 0; // the first reading position (the page's top at the screen's top)
    float endY = 0;   // the last one
};

// A page under the canvas, as tall as its reading range plus a screen, standing at `startY`, with
// a StoryPageDrag that keeps it between `startY` and `endY`. Add the page's StoryController to
// `page` before the scene starts (the drag finds it when it wakes).
StoryPage storyPage(Screen& s, float startY, float endY,
                    engine::Color paper = engine::Color::rgba8(255, 250, 240));

// Places `o` (a child of the page) so that it is centred on the screen, `dx` from the middle, when
// the page stands at reading position `readingY`.
void placeOnPage(engine::GameObject& o, engine::Vec2 size, float readingY, float dx = 0);

// The way back to the house: a small button at the screen's top left ("Canvas/BackButton") that
// loads "mainScene" once, however often it is pressed.
engine::ui::Button* backToHouseButton(Screen& s);

// The chapter's menu (菜单 at the top right: 回到小屋 or 继续看), built once over everything else of
// the canvas. Buttons of the page that lead home call its closeScene().
storyMenu* chapterMenu(Screen& s);

// A chapter not yet drawn: its number and title over the sky, "敬请期待", and the way back.
void buildComingSoonChapter(engine::Scene& scene, const std::string& chapter, const std::string& title);

} // namespace game::story_scene

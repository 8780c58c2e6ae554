// The pieces of a comic page: panels placed on the page, caption boxes, speech bubbles, task hints,
// pictures that can be tapped, and the "drag up" hint. All texts are the game's own labels over
// pictures from Images/story/page, so every line of a bubble reads in the game's font.
#pragma once

#include "engine/base/Math.h"
#include "game/scenes/story/StoryScreen.h"
#include "game/scenes/story/chapters/ChapterPage.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class SkeletonAnimation;
}
namespace game {
class StoryController;
class ProgressBarController;
} // namespace game

namespace game::story_scene {

inline constexpr engine::Vec2 kPanelSize{1000, 900};

// A comic panel (picture `path`) centred on the screen when the page stands at `readingY`.
engine::GameObject* comicPanel(Screen& s, StoryPage& page, const std::string& name, const std::string& path,
                               float readingY, engine::Vec2 size = kPanelSize);
// A narration box (yellow) with `text`, `width` wide, as tall as its lines need.
engine::ui::Text* comicCaption(Screen& s, engine::GameObject& parent, const std::string& name,
                               const std::string& text, engine::Vec2 at, float width = 820,
                               int fontSize = 40);
// A speech bubble, `size` big, its tail at the bottom left (or right).
engine::GameObject* comicBubble(Screen& s, engine::GameObject& parent, const std::string& name,
                                const std::string& text, engine::Vec2 at, engine::Vec2 size,
                                bool tailRight = false, int fontSize = 38);
// What to do on this panel: a short line with a pointing finger, in the warm orange of tasks.
engine::GameObject* comicTask(Screen& s, engine::GameObject& parent, const std::string& name,
                              const std::string& text, engine::Vec2 at);
// A picture the player taps (a window, a fridge, a dumpling...), with the click sound.
engine::ui::Button* tapTarget(Screen& s, engine::GameObject& parent, const std::string& name,
                              const std::string& path, engine::Vec2 size, engine::Vec2 at,
                              std::function<void()> onClick);
// A plain comic picture (not a touch target).
engine::GameObject* comicPicture(Screen& s, engine::GameObject& parent, const std::string& name,
                                 const std::string& path, engine::Vec2 size, engine::Vec2 at);
// The "向上拖动" hint at the screen's bottom ("Canvas/ReadHint"), shown while `story` may read on.
void readHint(Screen& s, StoryPage& page, StoryController& story);

// A progress bar for a panel's task (0 to 100), `width` wide.
ProgressBarController* taskBar(Screen& s, engine::GameObject& parent, const std::string& name,
                               engine::Vec2 at, float width = 600);
// A figure whose animations show as pictures (StoryFigure): `looks` by animation name.
engine::SkeletonAnimation*
comicFigure(Screen& s, engine::GameObject& parent, const std::string& name,
            const std::vector<std::pair<std::string, std::vector<std::string>>>& looks, engine::Vec2 size,
            engine::Vec2 at, const std::vector<std::pair<std::string, float>>& animations);

} // namespace game::story_scene

// The pieces chapters 3 and 4 are built from: the dragged comic page with its panels and speech
// bubbles, the dialogue box and its animator, the full-screen tap that moves the dialogue on, the
// screen mask, the windowsill of plants with dead leaves, the photo to rub clean, and the way
// back to the house.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/base/Math.h"
#include "game/scenes/story/StoryScreen.h"
#include "game/story/comic/ComicDialogue.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace game {
class ComicChapterController;
class ComicPageDrag;
class plant;
class Dear31ErasureDemo;
} // namespace game

namespace game::story_scene {

struct ComicPage {
    engine::GameObject* page = nullptr;
    ComicPageDrag* drag = nullptr;
};

// The page under the canvas, standing at `startY` (its top at the screen's top), long enough to
// show reading positions up to `endY` centred; a ComicPageDrag on it.
ComicPage comicPage(Screen& s, float startY, float endY);

// A comic panel: its picture, framed, centred on the screen when the page stands at `readingY`.
engine::GameObject* pagePanel(Screen& s, engine::GameObject& page, const std::string& name,
                              const std::string& path, engine::Vec2 size, float readingY, float dx = 0);
// A speech bubble with its tail pointing down-left (tailLeft) or down-right, on `parent`, centred
// at `at` and sized to its words (at most maxWidth wide).
engine::GameObject* speechBubble(Screen& s, engine::GameObject& parent, const std::string& name,
                                 const std::string& text, float maxWidth, engine::Vec2 at,
                                 bool tailLeft = true);
// A line of hint in the panel's soft brown, on a cream strip.
engine::ui::Text* hintStrip(Screen& s, engine::GameObject& parent, const std::string& name,
                            const std::string& text, engine::Vec2 size, engine::Vec2 at);

// The dialogue box at the foot of the screen and its animator (inactive until the chapter enables
// it): states "idle", "line0" .. and "done"; trigger "a" moves on one state. Each line calls
// "showLine" as it starts and, unless it waits for the player, "dialogBegin" once it has faded in;
// "done" calls "dialogEnd".
engine::Animator* dialogueBox(Screen& s, const std::vector<DialogueLine>& lines);
// The full-screen tap area ("Canvas/ScreenButton", inactive) that calls the chapter's clickToTalk.
engine::GameObject* screenTapArea(Screen& s, ComicChapterController& chapter);
// The screen mask: fades the chapter in as it opens and out on "close".
engine::Animator* screenMask(Screen& s);

// Plants on a windowsill panel, each with `leavesPerPlant` dead leaves; every plant may move the
// dialogue on once the whole group is done.
std::vector<plant*> windowsillPlants(Screen& s, engine::GameObject& panel, int plantsCount,
                                     int leavesPerPlant, float width);

// The photo to rub clean on `panel`, with its progress text: returns the set-up.
Dear31ErasureDemo* dustyPhoto(Screen& s, engine::GameObject& panel, const std::string& photo,
                              engine::Vec2 size, engine::Vec2 at, engine::ui::Text* progressText);

// Wires the chapter's common fields: page, drag, dialogue, mask, tap area, end button and the way
// home (shared with the top-left back button).
void wireChapter(Screen& s, ComicChapterController& chapter, ComicPage& page, engine::Animator* dialogue,
                 engine::Animator* mask, engine::GameObject* endButton);

} // namespace game::story_scene

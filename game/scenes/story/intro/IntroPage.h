// The introductory story's comic page ("SampleScene"): builds the page with its sixteen panels,
// their little games and transitions, and the IntroSotryController that runs it.
#pragma once

#include "game/scenes/story/chapters/ChapterPage.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class SkeletonAnimation;
}
namespace game {
class IntroSotryController;
class ProgressBarController;
} // namespace game

namespace game::story_scene {

struct IntroPage {
    StoryPage page;
    IntroSotryController* story = nullptr;
    engine::GameObject* lastPanel = nullptr; // the scene puts its way out here
};

IntroPage buildIntroPage(Screen& s);

// The panels, one builder per part of the story (IntroOffice.cpp, IntroHome.cpp, IntroJourney.cpp).
void buildIntroOffice(Screen& s, StoryPage& page, IntroSotryController& story);
void buildIntroHome(Screen& s, StoryPage& page, IntroSotryController& story);
void buildIntroPhone(Screen& s, StoryPage& page, IntroSotryController& story);
void buildIntroNight(Screen& s, StoryPage& page, IntroSotryController& story);
engine::GameObject* buildIntroJourney(Screen& s, StoryPage& page, IntroSotryController& story);

} // namespace game::story_scene

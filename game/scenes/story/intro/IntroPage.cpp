/*
 * Creates the intro's comic page, puts the story controller on it and runs the part builders in
 * reading order, office to journey, before adding the read hint.
 */
#include "game/scenes/story/intro/IntroPage.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/scenes/story/chapters/ComicKit.h"
#include "game/story/intro/IntroSotryController.h"
#include "game/story/pages/StoryFigure.h"
#include "game/widgets/ProgressBarController.h"

namespace game::story_scene {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

IntroPage buildIntroPage(Screen& s) {
    IntroPage intro;
    intro.page = storyPage(s, -6800, 8200);
    // The controller has to exist before the builders run: the office and phone builders read
    // panel positions such as Y_08 from it and store their objects in its fields.
    intro.story = intro.page.page->addComponent<IntroSotryController>();
    IntroSotryController& story = *intro.story;
    buildIntroOffice(s, intro.page, story);
    buildIntroHome(s, intro.page, story);
    buildIntroPhone(s, intro.page, story);
    buildIntroNight(s, intro.page, story);
    intro.lastPanel = buildIntroJourney(s, intro.page, story);
    readHint(s, intro.page, story);
    return intro;
}

} // namespace game::story_scene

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

ProgressBarController* taskBar(Screen& s, GameObject& parent, const std::string& name, Vec2 at, float width) {
    GameObject* bar = ui::createUiObject(*s.scene, name, &parent);
    place(*bar, {0.5f, 0.5f}, {width, 56}, at);
    auto* back = bar->addComponent<ui::Image>();
    back->setSprite(s.art->picture("Images/ui/progress_frame", {int(width), 56}));
    back->setType(ui::ImageType::Sliced);
    back->setRaycastTarget(false);
    GameObject* mask = ui::createUiObject(*s.scene, "Mask", bar);
    ui::rectTransformOf(*mask).stretchToParent();
    auto* maskImage = mask->addComponent<ui::Image>();
    maskImage->setType(ui::ImageType::Filled);
    maskImage->setColor({1, 1, 1, 0});
    maskImage->setRaycastTarget(false);
    GameObject* fill = ui::createUiObject(*s.scene, "Fill", mask);
    ui::rectTransformOf(*fill).stretchToParent();
    auto* fillImage = fill->addComponent<ui::Image>();
    fillImage->setSprite(s.art->picture("Images/ui/progress_fill_gold", {int(width), 56}));
    fillImage->setType(ui::ImageType::Filled);
    fillImage->setRaycastTarget(false);
    label(s, *bar, "Label", "", 30, {width, 56}, {0, 0});
    auto* controller = bar->addComponent<ProgressBarController>();
    controller->minimum = 0;
    controller->maximum = 100;
    return controller;
}

engine::SkeletonAnimation*
comicFigure(Screen& s, GameObject& parent, const std::string& name,
            const std::vector<std::pair<std::string, std::vector<std::string>>>& looks, Vec2 size, Vec2 at,
            const std::vector<std::pair<std::string, float>>& animations) {
    GameObject* o =
        picture(s, parent, name,
                looks.empty() || looks.front().second.empty() ? "" : looks.front().second.front(), size, at);
    auto* figure = o->addComponent<StoryFigure>();
    for (const auto& [animation, pictures] : looks)
        for (const std::string& path : pictures)
            figure->looks[animation].push_back(s.art->picture(path, {int(size.x), int(size.y)}));
    auto* skeleton = o->addComponent<engine::SkeletonAnimation>(
        storyFigureData(name, animations, s.scene->engine().log()));
    return skeleton;
}

} // namespace game::story_scene

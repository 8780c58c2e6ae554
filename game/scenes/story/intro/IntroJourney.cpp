// The introductory story's journey: the night's dark mask, packing (four things fly into the
// suitcase), the train to the countryside, the path with three cats, grandpa at the cat house.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/story/chapters/ComicKit.h"
#include "game/scenes/story/intro/IntroPage.h"
#include "game/story/intro/IntroSotryController.h"

namespace game::story_scene {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

namespace {

// The mask hangs on the canvas, not on the page, so it covers the screen wherever the page stands.
// It is hidden twice over, inactive and with its group's alpha at 0, so showing it takes both
// activation and a raised alpha; the image's own colour is opaque.
void nightMask(Screen& s, IntroSotryController& story) {
    GameObject* mask = ui::createUiObject(*s.scene, "NightMask", s.canvas);
    ui::rectTransformOf(*mask).stretchToParent();
    auto* img = mask->addComponent<ui::Image>();
    img->setSprite(engine::Sprite::solid({4, 4}));
    img->setColor(engine::Color::rgba8(16, 24, 34));
    mask->addComponent<ui::CanvasGroup>()->setAlpha(0);
    mask->SetActive(false);
    story.transition10_11Mask = img;
}

// The four things are children of the suitcase point, so 0, 0 in their own coordinates is the
// suitcase itself, wherever it is placed. The shirt, for example, starts at -300, 330 from it,
// which is -300, 220 in the panel.
void packing(Screen& s, StoryPage& page, IntroSotryController& story) {
    GameObject* p = comicPanel(s, page, "Packing", "Images/story/intro/p11_packing", story.Y_11);
    comicCaption(s, *p, "Caption", "那天夜里，我收拾好了行李。", {0, 372});
    GameObject* suitcase = ui::createUiObject(*s.scene, "Suitcase", p);
    place(*suitcase, {0.5f, 0.5f}, {10, 10}, {0, -110});
    const char* items[] = {"item_shirt", "item_book", "item_photo", "item_brush"};
    const Vec2 from[] = {{-300, 330}, {320, 300}, {330, -230}, {-330, -250}};
    // Pointers to the story's fields let one loop fill them. The three arrays run in parallel, so
    // an item, its start and its field must keep the same index.
    engine::Ref<GameObject>* figures[] = {&story.transition11m1SG, &story.transition11m2SG,
                                          &story.transition11m3SG, &story.transition11m4SG};
    for (int i = 0; i < 4; ++i)
        *figures[i] = picture(s, *suitcase, items[i], std::string("Images/story/intro/") + items[i],
                              {160, 140}, from[i]);
}

void train(Screen& s, StoryPage& page, IntroSotryController& story) {
    GameObject* p = comicPanel(s, page, "Train", "Images/story/intro/p12_train", story.Y_12);
    comicCaption(s, *p, "Caption", "第二天一早，我坐上了开往乡下的火车。", {0, 372});
    // The mask clips whatever sits under the panel, the caption included, so anything meant to
    // stick out needs another parent.
    p->addComponent<ui::RectMask2D>(); // the train comes in and leaves by the panel's edges
    GameObject* rails = ui::createUiObject(*s.scene, "Rails", p);
    place(*rails, {0.5f, 0.5f}, {10, 10}, {150, -40});
    // Measured from the rails: the train's middle starts 150 + 330 = 480 right of the panel's
    // middle, and its left end at 200.
    story.transition12m1SG = picture(s, *rails, "Train", "Images/story/intro/train", {560, 240}, {330, 0});
}

// Walker and cats share the road as parent, so their positions are all measured from the same
// point, 220 right of the panel's middle. The story gets each of them as a separate object.
void path(Screen& s, StoryPage& page, IntroSotryController& story) {
    GameObject* p = comicPanel(s, page, "Path", "Images/story/intro/p13_path", story.Y_13);
    comicCaption(s, *p, "Caption", "下了火车，三只猫咪跑来给我带路。", {0, 372});
    p->addComponent<ui::RectMask2D>();
    // The road: the walk ends at the cat house's door, on the panel's left.
    GameObject* road = ui::createUiObject(*s.scene, "Road", p);
    place(*road, {0.5f, 0.5f}, {10, 10}, {220, 0});
    engine::SkeletonAnimation* walker = comicFigure(
        s, *road, "Walker", {{"walk", {"Images/story/intro/walker_0", "Images/story/intro/walker_1"}}},
        {300, 340}, {100, -170}, {{"walk", 0.5f}});
    // The walking pictures run from the start, so the story has only to move the figure's object.
    walker->setStartingAnimation("walk", true);
    story.transition13manSG = &walker->gameObject();
    const char* coats[] = {"orange", "grey", "white"};
    const Vec2 at[] = {{170, -330}, {80, -380}, {220, -290}};
    engine::Ref<GameObject>* cats[] = {&story.transition13m1SG, &story.transition13m2SG,
                                       &story.transition13m3SG};
    // Coat, place and story field go by the same index: the orange cat is the story's first, at
    // 170, -330 on the road.
    for (int i = 0; i < 3; ++i)
        *cats[i] = picture(s, *road, std::string("Cat_") + coats[i],
                           std::string("Images/story/intro/cat_walk_") + coats[i], {220, 160}, at[i]);
}

} // namespace

// Returns the door panel, the last of the journey, so the caller can add to it. The house, scoop
// and door panels are still pictures, and nothing in them is handed to the story.
GameObject* buildIntroJourney(Screen& s, StoryPage& page, IntroSotryController& story) {
    packing(s, page, story);
    train(s, page, story);
    path(s, page, story);
    GameObject* house = comicPanel(s, page, "House", "Images/story/intro/p14_house", story.Y_14);
    comicCaption(s, *house, "Caption", "爷爷早就在小屋门口等着我了。", {0, 372});
    comicBubble(s, *house, "Bubble", "欢迎来到猫咪小屋！", {170, 250}, {400, 170}, true);
    GameObject* scoop = comicPanel(s, page, "Scoop", "Images/story/intro/p15_scoop", story.Y_15);
    comicBubble(s, *scoop, "Grandpa", "从今天起，你就是这里的铲屎官啦！", {-200, 320}, {480, 190}, false);
    comicBubble(s, *scoop, "Me", "交给我吧！", {260, 250}, {300, 150}, false);
    GameObject* door = comicPanel(s, page, "Door", "Images/story/intro/p16_door", story.Y_16);
    comicCaption(s, *door, "Caption", "新的生活，就从这里开始。", {0, 372});
    // Made after the panels and directly on the canvas, which the page already hangs from, so it
    // lies over them.
    nightMask(s, story);
    return door;
}

} // namespace game::story_scene

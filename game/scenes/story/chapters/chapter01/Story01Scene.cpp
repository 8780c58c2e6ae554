// "Story_01": chapter 1 of 小樱's diary, 小樱 wakes up. A page of six panels: asleep under the
// cherry tree, the butterfly on her ears (the ear game), her eyes opening, holding them open on
// the garden, flowers for the basket, and the girl's "早上好！小樱。".
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/scenes/story/chapters/ChapterScenes.h"
#include "game/scenes/story/chapters/ComicKit.h"
#include "game/story/chapter01/Eyelids.h"
#include "game/story/chapter01/FlowerDragSource.h"
#include "game/story/chapter01/Story01Controller.h"
#include "game/story/storyMenu.h"
#include "game/widgets/ProgressBarController.h"

namespace game {

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using namespace story_scene;

// The reading position of the tree panel, where the page opens. The title hangs 690 above it,
// clear of the panel's top edge, which is 450 above its centre.
constexpr float kStartY = -2620;
// The scene's drop distance: a finger-sized ring around each place in the basket.
constexpr float kFlowerDrop = 80;

// Gives `o` a sound that waits to be played; with play-on-awake left on it could start as soon as
// the object wakes.
void sound(Screen& s, GameObject& o, const std::string& path) {
    auto* a = o.addComponent<engine::AudioSource>(s.art->sound(path));
    a->setPlayOnAwake(false);
}

// Lays out the ear game and hands its parts to the controller: the face, the butterfly, its five
// flights and the bar. The rules of the game are the controller's; here the taps are only passed
// on.
void ears(Screen& s, StoryPage& page, Story01Controller& story) {
    GameObject* p = comicPanel(s, page, "Ears", "Images/story/ch01/ears_bg", story.EARS_CUTSCENE_Y);
    comicCaption(s, *p, "Caption", "一只蝴蝶飞来，落在了小樱的耳朵上。", {0, 372});
    // Each twitch shows the moved ear and then the resting picture, so the face ends as it began.
    story.catEarsSG =
        comicFigure(s, *p, "Face",
                    {{"", {"Images/story/ch01/ears_rest"}},
                     {"left", {"Images/story/ch01/ears_left", "Images/story/ch01/ears_rest"}},
                     {"right", {"Images/story/ch01/ears_right", "Images/story/ch01/ears_rest"}}},
                    {800, 640}, {0, -80}, {{"left", 0.5f}, {"right", 0.5f}});
    engine::Ref<Story01Controller> ref = &story;
    for (const char* side : {"Left", "Right"}) {
        float x = side[0] == 'L' ? -175.0f : 175.0f;
        // No callback is passed yet, because the handler added below needs the ear's own object.
        // The touch place reaches from y -25 to 205, which takes in the butterfly's landing point
        // at y 165.
        ui::Button* ear = tapTarget(s, *p, side, "", {230, 230}, {x, 90}, {});
        ear->gameObject().getComponent<ui::Image>()->setColor(
            {1, 1, 1, 0}); // an invisible touch place over the ear
        sound(s, ear->gameObject(), "Sounds/tap");
        engine::Ref<GameObject> self = &ear->gameObject();
        // Both ears share one handler and are told apart by the object they pass. The Refs are
        // tested at each tap, so nothing is called once the controller or the ear is gone.
        ear->onClick.addListener([ref, self] {
            if (ref.get() && self.get()) ref->OnEarClick(*self);
        });
    }
    // The start position equals the first point of the first flight. With its centre at x 560,
    // beyond the panel's edge at 500, the butterfly waits almost wholly outside.
    engine::SkeletonAnimation* butterfly = comicFigure(
        s, *p, "Butterfly", {{"fly", {"Images/story/ch01/butterfly_0", "Images/story/ch01/butterfly_1"}}},
        {140, 120}, {560, 420}, {{"fly", 0.5f}});
    butterfly->setStartingAnimation("fly", true);
    story.butterflySG = butterfly;
    // The flights, in the panel's space: in to the left ear, a loop over to the right one, away.
    story.butterflySpline_1 =
        engine::Spline({{560, 420, 0}, {250, 380, 0}, {-60, 300, 0}, {-175, 175, 0}, {-180, 165, 0}});
    // Each flight begins at the exact point where the one before it ends: (-180, 165), (10, 240),
    // (180, 165), (100, 380). Move such a point in both splines, or the path breaks there. The
    // last flight ends at x -700, well past the panel's left edge.
    story.butterflySpline_2 =
        engine::Spline({{-180, 165, 0}, {-280, 300, 0}, {-120, 400, 0}, {60, 330, 0}, {10, 240, 0}});
    story.butterflySpline_3 = engine::Spline({{10, 240, 0}, {110, 280, 0}, {175, 175, 0}, {180, 165, 0}});
    story.butterflySpline_4 = engine::Spline({{180, 165, 0}, {280, 280, 0}, {160, 370, 0}, {100, 380, 0}});
    story.butterflySpline_5 = engine::Spline({{100, 380, 0}, {-100, 420, 0}, {-380, 380, 0}, {-700, 520, 0}});
    ProgressBarController* bar = taskBar(s, *p, "EarBar", {0, 292}, 520);
    story.earsProgressBar = bar;
    GameObject* task = comicTask(s, *p, "Task", "蝴蝶落在哪只耳朵上，就点哪只耳朵", {0, -410});
    engine::Ref<GameObject> hint = task;
    // Once the bar reports its maximum, the instruction has done its work and is hidden.
    bar->maximumEvent.addListener([hint](float) {
        if (GameObject* h = hint.get()) h->SetActive(false);
    });
}

// Two faces of equal size lie on the same spot, and the controller receives both so it can swap
// them. The sound and the bubble belong to the open face, so they stay hidden along with it.
void eyes(Screen& s, StoryPage& page, Story01Controller& story) {
    GameObject* p = comicPanel(s, page, "Eyes", "Images/story/ch01/eyes_bg", story.EYES_CUTSCENE_Y);
    comicCaption(s, *p, "Caption", "蝴蝶飞走了，小樱慢慢睁开了眼睛……", {0, 372});
    GameObject* shut = comicPicture(s, *p, "Closed", "Images/story/ch01/face_closed", {800, 640}, {0, -80});
    GameObject* open = comicPicture(s, *p, "Open", "Images/story/ch01/face_open", {800, 640}, {0, -80});
    sound(s, *open, "Sounds/meow");
    comicBubble(s, *open, "Bubble", "喵？", {260, 250}, {220, 150}, false);
    open->SetActive(false);
    story.eyeCloseGO = shut;
    story.eyeOpenGO = open;
}

void view(Screen& s, StoryPage& page, Story01Controller& story) {
    GameObject* p = comicPanel(s, page, "View", "Images/story/ch01/view", story.OPEN_EYE_CUTSCENE_Y);
    sound(s, *p, "Sounds/levelup");
    story.openEyesBackgroundGO = p;
    GameObject* lids = ui::createUiObject(*s.scene, "Eyelids", p);
    // The mask is 4 units smaller than the panel on every side, so lids that move apart are cut
    // off before they reach past its frame.
    place(*lids, {0.5f, 0.5f}, {992, 892}, {0, 0});
    lids->addComponent<ui::RectMask2D>();
    // The lids are 460 high with centres at 223 and -223, so the top one reaches down to -7 and
    // the bottom one up to 7. That overlap of 14 leaves no slit of light while the eyes are shut.
    comicPicture(s, *lids, "Top", "Images/story/ch01/lid", {1000, 460}, {0, 223});
    comicPicture(s, *lids, "Bottom", "Images/story/ch01/lid", {1000, 460}, {0, -223});
    story.eyelidsGO = lids;
    story.eyelidsMaterial = lids->addComponent<Eyelids>();
    // Made after the lids, so the caption and the button below are drawn over them and can be read
    // while the eyes are closed.
    comicCaption(s, *p, "Caption", "好亮……外面是什么呢？", {0, 372});
    GameObject* hold = panel(s, *p, "HoldButton", {420, 130}, {0, -340}, "Images/ui/button_pink");
    label(s, *hold, "Caption", "按住不放，睁开眼睛", 40, {400, 120}, {0, 4}, engine::Color::white());
    hold->addComponent<OpenEyesButton>()->story = &story;
    story.openEyesButtonGO = hold;
}

// Needs the hat of the final panel, so buildStory01Scene makes that panel first although the
// player reaches it later.
void meadow(Screen& s, StoryPage& page, Story01Controller& story, GameObject& hat) {
    GameObject* p = comicPanel(s, page, "Meadow", "Images/story/ch01/meadow", story.PICK_FLOWERS_CUTSCENE_Y);
    comicCaption(s, *p, "Caption", "是她！小樱想送她几朵花。", {0, 372});
    comicTask(s, *p, "Task", "把花拖进篮子里，放满三朵", {0, 290});
    const Vec2 places[] = {{170, -40}, {275, -30}, {380, -40}};
    // Pointers to the controller's own fields, so one loop can fill them. Index i must mean the
    // same flower place in both arrays: one in the meadow's basket, its partner in the hat.
    engine::Ref<GameObject>* anchors[] = {&story.flowerAnchor_1, &story.flowerAnchor_2,
                                          &story.flowerAnchor_3};
    engine::Ref<GameObject>* shown[] = {&story.flowerAnchor_1_1, &story.flowerAnchor_2_1,
                                        &story.flowerAnchor_3_1};
    for (int i = 0; i < 3; ++i) {
        GameObject* a = ui::createUiObject(*s.scene, "Place" + std::to_string(i + 1), p);
        place(*a, {0.5f, 0.5f}, {120, 150}, places[i]);
        *anchors[i] = a;
        GameObject* b = ui::createUiObject(*s.scene, "HatPlace" + std::to_string(i + 1), &hat);
        // The hat places stand at x -60, 0 and 60. Scaled by 0.45, a 120-wide flower takes 54
        // units, so neighbours keep a gap of 6.
        place(*b, {0.5f, 0.5f}, {120, 150}, {-60.0f + 60 * i, 200});
        b->transform().setLocalScale({0.45f, 0.45f, 1});
        *shown[i] = b;
    }
    struct Bloom {
        const char* kind;
        Vec2 at;
    };
    // Two flowers of each colour, six for three places, so some are left over when the basket is
    // full.
    const Bloom blooms[] = {{"pink", {-380, -60}},  {"yellow", {-220, -150}}, {"blue", {-400, -300}},
                            {"pink", {-240, -340}}, {"yellow", {60, -360}},   {"blue", {-60, -110}}};
    int n = 0;
    for (const Bloom& b : blooms) {
        GameObject* f = comicPicture(s, *p, "Flower" + std::to_string(++n),
                                     std::string("Images/story/ch01/flower_") + b.kind, {120, 150}, b.at);
        // Without this the flower would get no touches, and its FlowerDragSource could not be
        // dragged.
        f->getComponent<ui::Image>()->setRaycastTarget(true);
        sound(s, *f, "Sounds/pop");
        f->addComponent<FlowerDragSource>()->story = &story;
    }
    // Neighbouring places are about 105 apart, less than twice 80, so a flower dropped between two
    // can be within reach of both.
    story.flowerDropDistance = kFlowerDrop;
}

} // namespace

void buildStory01Scene(engine::Scene& scene, const engine::LaunchOptions&) {
    Screen s = openScreen(scene, "Images/story/sky_bg");
    StoryPage page = storyPage(s, kStartY, 2894);
    // The controller comes before the panels because they read their reading positions from it,
    // which keeps the layout and the controller on the same numbers.
    auto* story = page.page->addComponent<Story01Controller>();
    GameObject* title = ui::createUiObject(scene, "Title", page.page);
    placeOnPage(*title, {900, 120}, kStartY - 690);
    label(s, *title, "Text", "第一章 · 小樱醒来", 64, {900, 120}, {0, 0});
    GameObject* tree = comicPanel(s, page, "Tree", "Images/story/ch01/tree", kStartY);
    comicCaption(s, *tree, "Caption", "春天的午后，小樱在樱花树下睡着了。", {0, 372});
    ears(s, page, *story);
    eyes(s, page, *story);
    view(s, page, *story);
    GameObject* last = comicPanel(s, page, "Final", "Images/story/ch01/final", story->FINAL_CUTSCENE_Y);
    comicBubble(s, *last, "Bubble", "早上好！小樱。", {220, 300}, {380, 160}, false, 40);
    // At 520 wide a line holds 11 characters, and this text has 10. The box ends at x 60, which
    // leaves the corner from x 150 on to the home button.
    comicCaption(s, *last, "Caption", "我经常想起这个画面。", {-200, -395}, 520);
    // A bare object without an image: it only carries the three flower places, so moving it moves
    // them together.
    GameObject* hat = ui::createUiObject(scene, "Hat", last);
    place(*hat, {0.5f, 0.5f}, {10, 10}, {40, -10});
    meadow(s, page, *story, *hat);
    readHint(s, page, *story);
    // Built after the panels and the hint so that it lies over them. The home button added next is
    // a child of the last panel, so it stays below the menu, and it leaves through the menu's
    // closeScene().
    engine::Ref<storyMenu> menu = chapterMenu(s);
    button(s, *last, "HomeButton", "回到小屋", "green", {300, 100}, {300, -380}, [menu] {
        if (storyMenu* m = menu.get()) m->closeScene();
    });
}

} // namespace game

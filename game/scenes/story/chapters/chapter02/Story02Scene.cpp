// "Story_02": chapter 2 of 小樱's diary, the garden waits for spring. A page of four panels: the
// pair puzzle of the garden's things, the pump's crank, the rainbow, and the clock in the window
// turned through autumn and winter.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/story/chapters/ChapterScenes.h"
#include "game/scenes/story/chapters/ComicKit.h"
#include "game/story/chapter02/Story02Controller.h"
#include "game/story/chapter02/TurnHandle.h"
#include "game/story/pages/StoryFigure.h"
#include "game/story/storyMenu.h"
#include "game/widgets/ProgressBarController.h"

namespace game {

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;
using namespace story_scene;

// A full pipe bar: three clockwise turns of the crank.
constexpr float kPipeMaximum = 150;

// Builds the pair game: twelve tiles over the board, plus a finished picture that stays hidden
// until the controller shows it.
void puzzle(Screen& s, StoryPage& page, Story02Controller& story) {
    GameObject* p = comicPanel(s, page, "Puzzle", "Images/story/ch02/board", story.ELIMINATING_CUTSCENE_Y);
    GameObject* done = comicPicture(s, *p, "Planted", "Images/story/ch02/planted", kPanelSize, {0, 0});
    comicBubble(s, *done, "Bubble", "种子都种下啦！", {200, 330}, {360, 150}, false);
    done->SetActive(false);
    story.eliminatingBackgroundComplete = done;
    // All tiles share one parent, so the whole set can be hidden or searched through
    // `eliminatings`. The container is made after the finished picture and is therefore drawn over
    // it.
    GameObject* tiles = ui::createUiObject(*s.scene, "Tiles", p);
    place(*tiles, {0.5f, 0.5f}, {880, 680}, {0, -30});
    story.eliminatings = tiles;
    // Six kinds, each exactly twice. The list is read in rows of four, not in the rows of six it
    // is written in; a kind with an odd count would leave a card that cannot be paired.
    const char* layout[] = {"seed", "sun", "bee", "can",   "cloud", "sprout",
                            "seed", "bee", "can", "cloud", "sun",   "sprout"};
    engine::Ref<Story02Controller> ref = &story;
    for (int i = 0; i < 12; ++i) {
        // Four columns and three rows, 220 apart. For i = 6 the column is 2 and the row 1, which
        // gives (110, 0), the second "seed".
        Vec2 at{-330.0f + float(i % 4) * 220, 220.0f - float(i / 4) * 220};
        ui::Button* tile = tapTarget(s, *tiles, "Tile" + std::to_string(i + 1), "Images/story/ch02/glow",
                                     {220, 220}, at, {});
        tile->gameObject().getComponent<ui::Image>()->setColor(
            {1, 1, 1, 0}); // the highlight, shown when chosen
        // The card is 180 wide on a 220 tile, so a rim of 20 is left for the glow around it. It is
        // named after its kind, so the two tiles of a pair hold children of the same name.
        comicPicture(s, tile->gameObject(), layout[i], std::string("Images/story/ch02/card_") + layout[i],
                     {180, 180}, {0, 0});
        // Each tile passes its own object, so a single handler can serve all twelve.
        engine::Ref<GameObject> self = &tile->gameObject();
        tile->onClick.addListener([ref, self] {
            if (ref.get() && self.get()) ref->OnEliminatingItemClick(*self);
        });
    }
    // The wider box and smaller font keep these 23 characters on one line: (940 - 60) / 38 is
    // about 23.2. With the defaults they would need two lines, and the 152-high box would stick
    // out over the panel's top edge.
    comicCaption(s, *p, "Caption", "小樱要在院子里种花，先把一样的东西两两配对吧！", {0, 392}, 940, 38);
    comicTask(s, *p, "Task", "点两张一样的卡片", {0, -420});
}

void pump(Screen& s, StoryPage& page, Story02Controller& story) {
    GameObject* p = comicPanel(s, page, "Pump", "Images/story/ch02/pump", story.PIPE_CUTSCENE_Y);
    comicCaption(s, *p, "Caption", "种子要喝水。摇动水泵，把水抽上来！", {0, 392});
    GameObject* tube = ui::createUiObject(*s.scene, "Tube", p);
    place(*tube, {0.5f, 0.5f}, {128, 372}, {-80, -160});
    // The mask shows just the part of the water that is inside the tube, so the water seems to
    // rise as its picture is moved up. At 380 high against the tube's 372, it covers the tube
    // completely when centred.
    tube->addComponent<ui::RectMask2D>();
    // The start height is read from the controller, so the first picture agrees with the value it
    // works from.
    story.pipeImage =
        comicPicture(s, *tube, "Water", "Images/story/ch02/water", {110, 380}, {0, story.pipeStartY});
    GameObject* crank = comicPicture(s, *p, "Crank", "Images/story/ch02/crank", {280, 280}, {220, -190});
    crank->getComponent<ui::Image>()->setRaycastTarget(true);
    engine::Ref<Story02Controller> ref = &story;
    // The press is passed on to the controller, which also gets the crank itself through
    // pipeUIImage.
    crank->addComponent<TurnHandle>()->onPress = [ref] {
        if (auto* st = ref.get()) st->OnPipeDragStart();
    };
    story.pipeUIImage = crank;
    ProgressBarController* bar = taskBar(s, *p, "PipeBar", {0, 300}, 520);
    // Replaces taskBar's default of 100. With three turns for 150, one turn is worth 50.
    bar->maximum = kPipeMaximum;
    story.pipeProgressBar = bar;
    comicTask(s, *p, "Task", "按住摇柄，顺时针转圈", {0, -410});
}

void rainbow(Screen& s, StoryPage& page, Story02Controller& story) {
    GameObject* p = comicPanel(s, page, "Rainbow", "Images/story/ch02/rainbow_bg", story.RAINBOW_CUTSCENE_Y);
    comicCaption(s, *p, "Caption", "水洒在花田上，天边出现了一道彩虹。", {0, 392});
    engine::SkeletonAnimation* arc =
        comicFigure(s, *p, "Arc",
                    {{"animation",
                      {"Images/story/ch02/rainbow_0", "Images/story/ch02/rainbow_1",
                       "Images/story/ch02/rainbow_2", "Images/story/ch02/rainbow_3"}}},
                    {900, 500}, {0, 60}, {{"animation", 2.0f}});
    // Four pictures at 2 a second last 2 seconds, the length given to the animation above. Change
    // the pictures, the rate and the length together, or the arc is cut short or stands still at
    // its end.
    arc->gameObject().getComponent<StoryFigure>()->framesPerSecond = 2;
    arc->setTimeScale(0); // frozen until the page arrives
    story.rainbowSG = arc;
}

// The autumn day is the panel's own picture and the parent of everything else here, so
// deactivating that object would take the clock away too.
void clock(Screen& s, StoryPage& page, Story02Controller& story) {
    GameObject* p = comicPanel(s, page, "Clock", "Images/story/ch02/autumn_day", story.CLOCK_CUTSCENE_Y);
    story.autumnDayGO = p;
    // Same order as `pictures` below: index i links a controller field to its season.
    engine::Ref<GameObject>* later[] = {&story.autumnNightGO, &story.winterDayGO, &story.winterNightGO};
    const char* pictures[] = {"autumn_night", "winter_day", "winter_night"};
    for (int i = 0; i < 3; ++i) {
        GameObject* season = comicPicture(s, *p, pictures[i], std::string("Images/story/ch02/") + pictures[i],
                                          kPanelSize, {0, 0});
        // The three later seasons cover the panel exactly and start transparent, so the autumn day
        // shows through until one gains alpha. They are made before the clock face, which keeps
        // the clock drawn above each of them.
        season->getComponent<ui::Image>()->setColor({1, 1, 1, 0});
        *later[i] = season;
    }
    GameObject* face = comicPicture(s, *p, "Face", "Images/story/ch02/clock", {420, 420}, {0, -30});
    auto hand = [&](const std::string& name, const std::string& path, Vec2 size, float pivotY,
                    float degrees) {
        GameObject* h = comicPicture(s, *face, name, path, size, {0, 0});
        auto& r = ui::rectTransformOf(*h);
        // The pivot lies near the hand's lower end, and the position is set to zero after it so
        // that this point sits on the centre of the face. The 200-high minute hand with pivot 0.08
        // thus reaches 184 out and 16 back, and turns about the clock's middle.
        r.setPivot({0.5f, pivotY});
        r.setAnchoredPosition({0, 0});
        // Keeps the drawing from being stretched to fill the rectangle it is given.
        h->getComponent<ui::Image>()->setPreserveAspect(true);
        h->transform().setLocalRotation(degrees);
        return h;
    };
    // The hands start a quarter turn apart with the minute hand upright, so the clock begins on a
    // full hour.
    story.hourGO = hand("Hour", "Images/story/ch02/hour_hand", {40, 140}, 0.1f, -90);
    GameObject* minute = hand("Minute", "Images/story/ch02/minute_hand", {100, 200}, 0.08f, 0);
    // Of the two hands, this is the one made touchable; it is also created later, so it lies over
    // the hour hand.
    minute->getComponent<ui::Image>()->setRaycastTarget(true);
    engine::Ref<Story02Controller> ref = &story;
    minute->addComponent<TurnHandle>()->onPress = [ref] {
        if (auto* st = ref.get()) st->OnMinuteDragStart();
    };
    story.minuteGO = minute;
    comicCaption(s, *p, "Caption", "所有的等待都相似，种子等春，雪花等消融。", {0, 392}, 900, 38);
    // Higher than the pump's task line: this pill is 580 wide and ends at y -328, just above the
    // home button, whose top is at -340.
    comicTask(s, *p, "Task", "按住分针，顺时针转三圈", {0, -290});
    GameObject* soon = comicBubble(s, *p, "Spring", "春天快来了！", {250, 230}, {340, 150}, false);
    // Hidden from the start and handed to the controller as the sign that the clock is done.
    soon->SetActive(false);
    story.clockDoneGO = soon;
}

} // namespace

void buildStory02Scene(engine::Scene& scene, const engine::LaunchOptions&) {
    Screen s = openScreen(scene, "Images/story/sky_bg");
    StoryPage page = storyPage(s, -1960, 1235);
    // Made before the panels, since they take their reading positions, and the water its start
    // height, from this controller.
    auto* story = page.page->addComponent<Story02Controller>();
    GameObject* title = ui::createUiObject(scene, "Title", page.page);
    placeOnPage(*title, {900, 120}, story->ELIMINATING_CUTSCENE_Y - 690);
    label(s, *title, "Text", "第二章 · 等待春天", 64, {900, 120}, {0, 0});
    puzzle(s, page, *story);
    pump(s, page, *story);
    rainbow(s, page, *story);
    clock(s, page, *story);
    readHint(s, page, *story);
    // clock() does not return its panel, so it is looked up by path. This relies on clock() having
    // run and on the name "Clock" given there; rename both together.
    GameObject* last = scene.find("Canvas/Page/Clock");
    engine::Ref<storyMenu> menu = chapterMenu(s);
    // Leaves through the menu's closeScene(), like the menu's own way home; the Ref is tested
    // first, so a press after the menu is gone does nothing.
    button(s, *last, "HomeButton", "回到小屋", "green", {300, 100}, {300, -390}, [menu] {
        if (storyMenu* m = menu.get()) m->closeScene();
    });
}

} // namespace game

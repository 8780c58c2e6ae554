// "Story_04": chapter 4 of 小樱's diary, 上发条的冬天. Winter, and 小樱 alone in the quiet house.
// The page, top to bottom:
//   title, a snowy morning                                   (free to drag)
//   the windowsill's plants with dead leaves                 stop 1: pick the leaves off, talk
//   小樱 looking up at the stopped clock
//   the clock and the window onto the sky                    stop 2: wind it, six turns and more
//   spring at the window
//   小樱 waiting at the door, 回到小屋                          the end
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/scenes/story/chapters/ChapterPage.h"
#include "game/scenes/story/chapters/ChapterScenes.h"
#include "game/scenes/story/chapters/comic/ComicScene.h"
#include "game/story/chapter04/Story04Controller.h"
#include "game/story/comic/ComicPress.h"
#include "game/time/clockend.h"

#include <memory>

namespace game {

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;
using namespace story_scene;

const std::string kArt = "Images/story/chapter04/";
constexpr float kEndY = 1500;
constexpr float kSpringY = 400;

const std::vector<DialogueLine>& chapterLines() {
    static const std::vector<DialogueLine> lines = {
        {"小樱", "花儿们，再坚持一下。"},
        {"小樱", "小晴说过，冬天过去，春天就会来。"},
        {"小樱", "可是……春天什么时候才来呢？"},
    };
    return lines;
}

engine::AnimatorState state(std::string name, float seconds) {
    engine::AnimatorState st;
    st.name = std::move(name);
    st.duration = seconds;
    return st;
}

// The days outside the window: "New State 0" turns the sky wheel three times round (day, night,
// day ...); the winding scrubs it, so it never plays by itself (speed 0).
engine::Animator* skyDays(Screen& s, GameObject& wheel) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "sky";
    c->parameters.push_back({"a", engine::AnimatorParameterType::Trigger});
    engine::AnimatorState still = state("New State", 1);
    engine::AnimatorState days = state("New State 0", 1);
    days.speed = 0;
    days.curves.push_back({engine::AnimatedProperty::Rotation, {{0, 0}, {1, -1080}}});
    c->states = {still, days};
    c->finalize(s.scene->engine().log());
    return wheel.addComponent<engine::Animator>(c);
}

// The clock's bell: a short shake once it is wound, ending with the event "clockFinished".
engine::Animator* clockBell(Screen& s, GameObject& face) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "clock";
    c->parameters.push_back({"ring", engine::AnimatorParameterType::Trigger});
    engine::AnimatorState still = state("still", 1);
    engine::AnimatorState ring = state("ring", 0.9f);
    ring.curves.push_back({engine::AnimatedProperty::Rotation,
                           {{0, 0}, {0.15f, 6}, {0.35f, -6}, {0.55f, 4}, {0.75f, -3}, {1, 0}}});
    ring.events.push_back({1, clockend::kEventName, {}});
    ring.next = "still";
    c->states = {still, ring};
    c->transitions.push_back({"still", "ring", {{"ring", engine::AnimatorConditionMode::If, 0}}});
    c->finalize(s.scene->engine().log());
    return face.addComponent<engine::Animator>(c);
}

void buildClock(Screen& s, GameObject& wall, Story04Controller& chapter) {
    hintStrip(s, wall, "Hint", "按住分针，顺时针转圈，给钟上发条", {760, 76}, {0, 478});
    // The window onto the sky: the wheel turns behind the frame, seen through its glass.
    GameObject* view = ui::createUiObject(*s.scene, "SkyView", &wall);
    place(*view, {0.5f, 0.5f}, {536, 236}, {0, 290});
    view->addComponent<ui::RectMask2D>();
    GameObject* wheel = picture(s, *view, "SkyWheel", kArt + "sky_wheel", {720, 720}, {0, -230});
    chapter.animator01 = skyDays(s, *wheel);
    picture(s, wall, "SkyWindow", kArt + "sky_window", {600, 300}, {0, 290});

    GameObject* face = picture(s, wall, "ClockFace", kArt + "clock_face", {500, 500}, {0, -150});
    face->getComponent<ui::Image>()->setRaycastTarget(true); // anywhere on the dial grabs the hand
    GameObject* hour = picture(s, *face, "HourHand", kArt + "clock_hour", {56, 200}, {});
    ui::rectTransformOf(*hour).setPivot({0.5f, 0.14f});
    ui::rectTransformOf(*hour).setAnchoredPosition({0, 0});
    GameObject* minute = picture(s, *face, "MinuteHand", kArt + "clock_minute", {46, 250}, {});
    ui::rectTransformOf(*minute).setPivot({0.5f, 0.1f});
    ui::rectTransformOf(*minute).setAnchoredPosition({0, 0});
    chapter.minuteGO = minute;
    chapter.hourGO = hour;
    engine::Ref<Story04Controller> chapterRef = &chapter;
    face->addComponent<ComicPress>()->onDown.addListener([chapterRef] {
        if (chapterRef) chapterRef->clockClicked();
    });
    chapter.clockRing = clockBell(s, *face);
    auto* relay = face->addComponent<clockend>();
    relay->story04Controller = &chapter;

    GameObject* strip = picture(s, wall, "Turns", "Images/story/comic/hint_strip", {330, 76}, {-230, -455});
    strip->getComponent<ui::Image>()->setType(ui::ImageType::Sliced);
    chapter.turnsText = label(s, *strip, "Text", "发条：0 / 6 圈", 36, {310, 70}, {0, 0});
    ui::Button* onward =
        button(s, wall, "ClockButton", "钟走起来了！", "green", {360, 110}, {220, -455}, [chapterRef] {
            if (!chapterRef) return;
            if (GameObject* b = chapterRef->clockbutton.get()) b->SetActive(false);
            chapterRef->glideTo(kSpringY, 1.2f);
        });
    onward->gameObject().SetActive(false);
    chapter.clockbutton = &onward->gameObject();
}

} // namespace

void buildStory04Scene(engine::Scene& scene, const engine::LaunchOptions&) {
    Screen s = openScreen(scene, "Images/story/sky_bg");
    ComicPage page = comicPage(s, ComicChapterController::kBottomY, kEndY);
    auto* chapter = page.page->addComponent<Story04Controller>();
    chapter->endY = kEndY;

    GameObject* title = picture(s, *page.page, "Title", "Images/story/comic/title_ribbon", {620, 122}, {});
    placeOnPage(*title, {620, 122}, -3730, 70);
    label(s, *title, "Text", "第四章 · 上发条的冬天", 44, {540, 90}, {0, 6}, engine::Color::white());
    GameObject* morning =
        pagePanel(s, *page.page, "WinterMorning", kArt + "winter_morning", {1000, 640}, -3345);
    speechBubble(s, *morning, "Bubble", "又下雪了。家里好安静。", 520, {-190, 215});

    // Stop 1: the windowsill in winter.
    GameObject* sill = pagePanel(s, *page.page, "WinterSill", kArt + "winter_sill", {1000, 820}, -2378.149f);
    speechBubble(s, *sill, "Bubble", "冬天的花也会累吧。", 440, {170, -215}, false);
    windowsillPlants(s, *sill, 3, 2, 840);
    hintStrip(s, *sill, "Hint", "点一点枯叶，帮花儿过冬", {560, 76}, {0, -355});

    GameObject* stopped =
        pagePanel(s, *page.page, "StoppedClock", kArt + "stopped_clock", {1000, 700}, -1560);
    speechBubble(s, *stopped, "Bubble", "墙上的钟停了。小晴不在，没人给它上发条。", 600, {-150, 255});

    // Stop 2: the clock.
    GameObject* wall = pagePanel(s, *page.page, "ClockWall", kArt + "clock_wall", {1000, 1040}, -755.92f);
    buildClock(s, *wall, *chapter);

    GameObject* spring = pagePanel(s, *page.page, "Spring", kArt + "spring_window", {1000, 820}, kSpringY);
    speechBubble(s, *spring, "Bubble", "雪化了，樱花开了！", 440, {-240, 320});

    GameObject* door = pagePanel(s, *page.page, "Door", kArt + "waiting_door", {1000, 820}, kEndY);
    speechBubble(s, *door, "Bubble", "钟在走，春天来了。小晴，你也快回来了吧？", 600, {-160, 300});
    engine::Ref<Story04Controller> closeRef = chapter;
    ui::Button* endButton =
        button(s, *door, "EndButton", "回到小屋", "orange", {380, 120}, {0, -330}, [closeRef] {
            if (closeRef) closeRef->closeScene();
        });

    engine::Animator* dialogue = dialogueBox(s, chapterLines());
    wireChapter(s, *chapter, page, dialogue, nullptr, &endButton->gameObject());
    chapter->maskAnimator = screenMask(s);
}

} // namespace game

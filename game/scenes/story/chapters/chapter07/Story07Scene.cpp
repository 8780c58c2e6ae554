// "Story_07": chapter 7 of 小樱's diary, the dream. 小樱 falls asleep on the windowsill and, in
// a meadow of her dream, 小晴 is waiting; their messages come one by one as the player answers,
// until 小晴 turns into fireflies and 小樱 wakes at dawn. The page never follows the finger: only
// its buttons move it.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/scenes/story/chapters/ChapterPage.h"
#include "game/scenes/story/chapters/ChapterScenes.h"
#include "game/scenes/story/chapters/ComicKit.h"
#include "game/story/chapter07/Story07Controller.h"
#include "game/story/pages/StoryPageDrag.h"
#include "game/widgets/UiKit.h"

#include <functional>
#include <string>

namespace game {

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;
using namespace story_scene;

// Reading positions: the night, the meadow, then the messages, one screen-step apart.
constexpr float kNightY = 0, kMeadowY = 1000, kChatY = 1900, kChatStep = 800, kEndY = 7700;

// One of the dream's messages: 小晴's on the left, 小樱's on the right; hidden until answered.
ui::CanvasGroup* message(Screen& s, StoryPage& page, const std::string& name, const std::string& text,
                         float readingY, float dy, bool fromSakura, bool shown) {
    GameObject* holder = ui::createUiObject(*s.scene, name, page.page);
    placeOnPage(*holder, {1000, 240}, readingY, 0);
    auto& rt = ui::rectTransformOf(*holder);
    rt.setAnchoredPosition(rt.anchoredPosition() + Vec2{0, dy});
    comicBubble(s, *holder, "Bubble", text, {fromSakura ? 90.0f : -90.0f, 0}, {780, 220}, fromSakura, 40);
    auto* group = holder->addComponent<ui::CanvasGroup>();
    group->setAlpha(shown ? 1 : 0);
    group->setBlocksRaycasts(false);
    return group;
}

// An answer the player taps: a pill under the message it answers. It hides itself when pressed.
void answer(Screen& s, StoryPage& page, const std::string& name, const std::string& caption, float readingY,
            float dy, std::function<void(GameObject&)> press) {
    ui::Button* b = button(s, *page.page, name, caption, "pink", {520, 130}, {0, 0}, {});
    placeOnPage(b->gameObject(), {520, 130}, readingY, 0);
    auto& rt = ui::rectTransformOf(b->gameObject());
    rt.setAnchoredPosition(rt.anchoredPosition() + Vec2{0, dy});
    engine::Ref<GameObject> self = &b->gameObject();
    b->onClick.addListener([self, press = std::move(press)] {
        if (GameObject* o = self.get(); o && o->activeInHierarchy()) press(*o);
    });
}

} // namespace

void buildStory07Scene(engine::Scene& scene, const engine::LaunchOptions&) {
    Screen s = openScreen(scene, "Images/story/chapter07/dream_sky");
    StoryPage page = storyPage(s, kNightY, kEndY, engine::Color::rgba8(93, 100, 184));
    auto* story = page.page->addComponent<Story07Controller>();
    // This page is moved by its buttons only: it takes no drags at all.
    page.drag->setEnabled(false);
    const float ys[] = {kMeadowY,
                        kChatY,
                        kChatY + kChatStep,
                        kChatY + 2 * kChatStep,
                        kChatY + 3 * kChatStep,
                        kChatY + 4 * kChatStep,
                        kChatY + 5 * kChatStep,
                        kChatY + 6 * kChatStep,
                        kEndY};
    float* stops[] = {&story->Y_02_00, &story->Y_02_01, &story->Y_02_02, &story->Y_02_03, &story->Y_02_04,
                      &story->Y_02_05, &story->Y_02_06, &story->Y_02_07, &story->Y_03};
    for (size_t i = 0; i < std::size(stops); ++i)
        *stops[i] = ys[i];
    story->innerMaskFadeDuration = 0.6f;
    engine::Ref<Story07Controller> ref = story;

    // The night: 小樱 on the windowsill, thinking of 小晴.
    GameObject* night = comicPanel(s, page, "Night", "Images/story/chapter07/p0_night", kNightY);
    comicCaption(s, *night, "Caption", "夜深了。小樱趴在窗台上望着月亮，又想起了小晴。", {0, 372});
    story->sg0 = comicFigure(s, *night, "Sakura",
                             {{"", {"Images/story/chapter07/sakura_awake"}},
                              {"02",
                               {"Images/story/chapter07/sakura_awake", "Images/story/chapter07/sakura_drowsy",
                                "Images/story/chapter07/sakura_drowsy"}},
                              {"03", {"Images/story/chapter07/sakura_asleep"}}},
                             {300, 300}, {40, -60}, {{"02", 1.5f}, {"03", 2.0f}});
    answer(s, page, "SleepButton", "闭上眼睛", kNightY, -340, [ref](GameObject& b) {
        if (auto* st = ref.get()) st->OnTrasition1Clicked(b);
    });

    // The dream's meadow, and their messages under the dream sky.
    GameObject* meadow = comicPanel(s, page, "Meadow", "Images/story/chapter07/p1_meadow", kMeadowY);
    comicCaption(s, *meadow, "Caption", "梦里，小樱来到一片开满花的草地。小晴就在那里等她！", {0, 372});
    struct Line {
        const char* text;
        bool fromSakura;
        bool shown;
    };
    const Line lines[8] = {
        {"小晴：小樱，好久不见！你最近好吗？", false, true},
        {"小樱：喵！我很好！新来的铲屎官天天给我添猫粮。", true, false},
        {"小樱：小晴，你去哪儿了？我每天都在门口等你。", true, false},
        {"小晴：我去了一个很远很远的地方，回不去啦。", false, true},
        {"小樱：那我去找你！我跑得可快了！", true, false},
        {"小樱：……那我会一直一直想你的。", true, false},
        {"小晴：只要你想起我，我就一直在你身边。", false, true},
        {"小晴：再见啦，小樱。要好好吃饭哦！", false, true},
    };
    // Where each message sits: the girl's lines at their own stops, 小樱's just under the line she answers.
    const float lineAt[8] = {story->Y_02_01, story->Y_02_01, story->Y_02_02, story->Y_02_03,
                             story->Y_02_04, story->Y_02_05, story->Y_02_06, story->Y_02_07};
    const float lineDy[8] = {220, -20, -20, 220, -20, -20, 220, 220};
    for (size_t i = 0; i < 8; ++i)
        story->msg[i] = message(s, page, "Msg" + std::to_string(i), lines[i].text, lineAt[i], lineDy[i],
                                lines[i].fromSakura, lines[i].shown);
    // 小晴's answer before the last reply: part of the page, not one of the numbered messages.
    message(s, page, "FarAway", "小晴：那里太远啦。你要留在家里，替我照顾好阳台上的花。", story->Y_02_05, 220,
            false, true);
    answer(s, page, "Msg1Button", "喵～我在！", story->Y_02_01, -260, [ref](GameObject& b) {
        if (auto* st = ref.get()) st->OnMsg1ButtonClicked(b);
    });
    answer(s, page, "Msg2Button", "你去哪儿了？", story->Y_02_02, -260, [ref](GameObject& b) {
        if (auto* st = ref.get()) st->OnMsg2ButtonClicked(b);
    });
    answer(s, page, "Msg4Button", "我去找你！", story->Y_02_04, -260, [ref](GameObject& b) {
        if (auto* st = ref.get()) st->OnMsg4ButtonClicked(b);
    });
    answer(s, page, "Msg5Button", "我会想你的", story->Y_02_05, -260, [ref](GameObject& b) {
        if (auto* st = ref.get()) st->OnMsg5ButtonClicked(b);
    });

    // The end: 小晴 turns into fireflies, and 小樱 opens her eyes at dawn.
    GameObject* end = comicPanel(s, page, "Dawn", "Images/story/chapter07/p_dawn", kEndY);
    comicCaption(s, *end, "Caption", "小晴化作点点萤火飞走了……醒来时，窗外已经亮了。", {0, 372});
    engine::SkeletonAnimation* girl =
        comicFigure(s, *end, "Girl",
                    {{"", {"Images/story/chapter07/girl"}},
                     {"disappear",
                      {"Images/story/chapter07/girl", "Images/story/chapter07/girl_faint",
                       "Images/story/chapter07/fireflies"}},
                     {"eye",
                      {"Images/story/chapter07/eye_half", "Images/story/chapter07/eye_open",
                       "Images/story/chapter07/eye_open", "Images/story/chapter07/eye_open"}}},
                    {520, 520}, {0, -60}, {{"disappear", 1.8f}, {"eye", 2.0f}});
    girl->gameObject().getComponent<ui::Image>()->setPreserveAspect(true);
    story->sg1 = girl;
    ui::Button* home = button(s, *end, "HomeButton", "回到小屋", "green", {420, 140}, {0, -380}, {});
    home->gameObject().SetActive(false);
    engine::Ref<GameObject> homeObject = &home->gameObject();
    girl->addStartListener([homeObject](const engine::TrackEntry& entry) {
        if (entry.animationName() == "eye")
            if (GameObject* o = homeObject.get()) o->SetActive(true);
    });
    ui::Button* back = backToHouseButton(s);
    home->onClick.addListener([b = engine::Ref<ui::Button>(back)] {
        if (ui::Button* house = b.get()) house->onClick.invoke();
    });

    // The mask the dream fades through, over the whole page.
    GameObject* mask = ui::createUiObject(scene, "InnerMask", s.canvas);
    uikit::stretch(*mask);
    auto* shade = mask->addComponent<ui::Image>();
    shade->setSprite(engine::Sprite::solid({4, 4}));
    shade->setColor(engine::Color::rgba8(20, 22, 48));
    shade->setRaycastTarget(false);
    auto* group = mask->addComponent<ui::CanvasGroup>();
    group->setAlpha(0);
    group->setBlocksRaycasts(false);
    story->innerMask = group;
    back->gameObject().setSiblingIndex(int(s.canvas->childCount()) - 1); // the way out stays on top
}

} // namespace game

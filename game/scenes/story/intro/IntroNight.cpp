// The introductory story at night: falling asleep over the table, grandpa's message (whose "no"
// button runs away), and the decision to go.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/story/chapters/ComicKit.h"
#include "game/scenes/story/intro/IntroPage.h"
#include "game/story/intro/IntroSotryController.h"

namespace game::story_scene {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

namespace {

// The box, the message list, the reply and both forms of the "no" button are handed to the story,
// which decides when they show. The box starts inactive, and the reply is inactive inside it, so
// opening the box alone does not reveal the answer.
void grandpaChat(Screen& s, GameObject& p, IntroSotryController& story) {
    GameObject* box = panel(s, p, "GrandpaChat", {820, 470}, {0, 100});
    box->addComponent<ui::CanvasGroup>();
    picture(s, *box, "Avatar", "Images/story/intro/grandpa_avatar", {90, 90}, {-340, 170});
    label(s, *box, "Name", "爷爷", 36, {200, 50}, {-200, 176})->setAlignment(ui::TextAnchor::MiddleLeft);
    GameObject* messages = ui::createUiObject(*s.scene, "Messages", box);
    place(*messages, {0.5f, 0.5f}, {780, 300}, {0, -90});
    comicBubble(s, *messages, "Invite", "孩子，爷爷老了，照顾不动小屋里的猫咪们了。你愿意来当铲屎官吗？",
                {20, 130}, {700, 190}, false, 34);
    GameObject* reply = comicBubble(s, *messages, "Reply", "我愿意！", {230, -30}, {300, 130}, true, 36);
    reply->SetActive(false);
    engine::Ref<IntroSotryController> ref = &story;
    // Created with no handler, since its listener also needs the "no" button and the runner, which
    // are made further down.
    ui::Button* yes = button(s, *box, "YesButton", "愿意", "green", {240, 90}, {-150, -176}, {});
    ui::Button* no = button(s, *box, "NoButton", "不了", "grey", {240, 90}, {150, -176}, [ref] {
        if (auto* st = ref.get()) st->OnChatBoxNoButtonClicked();
    });
    engine::Ref<GameObject> yesObject = &yes->gameObject(), noObject = &no->gameObject();
    // The running figure stands at the same x as the "no" button and just 20 lower, so it can take
    // the button's place when that is hidden.
    engine::SkeletonAnimation* runner =
        comicFigure(s, *box, "NoRunner",
                    {{"", {"Images/story/intro/no_scared"}},
                     {"01change", {"Images/story/intro/no_scared"}},
                     {"02move-", {"Images/story/intro/no_run_0", "Images/story/intro/no_run_1"}}},
                    {240, 150}, {150, -196}, {{"01change", 0.6f}, {"02move-", 0.4f}});
    runner->gameObject().SetActive(false);
    engine::Ref<GameObject> runnerObject = &runner->gameObject();
    yes->onClick.addListener([ref, yesObject, noObject, runnerObject] {
        // The story hears of the answer first, while the buttons are still active; they are hidden
        // afterwards.
        if (auto* st = ref.get()) st->OnChatBoxYesButtonClicked();
        // The answer is given: the buttons leave the chat.
        for (const auto& o : {yesObject, noObject, runnerObject})
            if (GameObject* g = o.get()) g->SetActive(false);
    });
    box->SetActive(false);
    story.grandpaChatBox = box;
    story.grandpaMessages = messages;
    story.grandpaMessage1 = reply;
    story.noButtonGO = &no->gameObject();
    story.noButtonSG = runner;
}

// Sleeper and awake figure have the same size and place, so waking is a swap of the active object.
// Only the sleeper is visible at first.
void asleep(Screen& s, StoryPage& page, IntroSotryController& story) {
    GameObject* p = comicPanel(s, page, "Night", "Images/story/intro/p09_night", story.Y_09);
    comicCaption(s, *p, "Caption", "吃饱了，困意一下子涌了上来……", {0, 392});
    story.sleepAndMessageSG =
        comicFigure(s, *p, "Sleeper",
                    {{"", {"Images/story/intro/sleeper"}},
                     {"02message", {"Images/story/intro/sleeper_buzz", "Images/story/intro/sleeper"}}},
                    {600, 520}, {-80, -180}, {{"02message", 2.0f}});
    story.wakeSG =
        comicFigure(s, *p, "Awake", {{"", {"Images/story/intro/awake"}}}, {600, 520}, {-80, -180}, {});
    story.wakeSG->gameObject().SetActive(false);
    engine::Ref<IntroSotryController> ref = &story;
    ui::Button* phone =
        tapTarget(s, *p, "Phone", "Images/story/intro/phone_small", {140, 200}, {300, -250}, [ref] {
            if (auto* st = ref.get()) st->OnPhoneInSleepSGClicked();
        });
    // A child of the phone, so it goes when the phone is hidden. The offset undoes the phone's x
    // of 300 and centres the task across the panel, at 0, -420.
    comicTask(s, phone->gameObject(), "Task", "手机又响了，点一点手机", {-300, -170});
    story.phoneInSleepSG = &phone->gameObject();
    // Built last, so that the chat lies over the sleeper and the phone when it opens.
    grandpaChat(s, *p, story);
}

} // namespace

// Only the first panel is interactive; the decision panel has just a caption and a bubble, and
// gives the story nothing to hold.
void buildIntroNight(Screen& s, StoryPage& page, IntroSotryController& story) {
    asleep(s, page, story);
    GameObject* decide = comicPanel(s, page, "Decide", "Images/story/intro/p10_decide", story.Y_10);
    comicCaption(s, *decide, "Caption", "爷爷的猫咪小屋……我想去看看！", {0, 372});
    comicBubble(s, *decide, "Bubble", "我要去猫咪小屋当铲屎官！", {200, 160}, {460, 190}, false);
}

} // namespace game::story_scene

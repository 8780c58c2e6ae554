/*
 * Lays out a comic page several screens tall and turns it into a chain of cues. Two components on
 * the page run it: moveUI, which the wake, answer, accept and door buttons act on, and
 * moveController, which holds the animators of the pictures and bubbles. A clip's events call back
 * into moveController or fade in a bubble, and so lead on to the next beat. Buttons that must wait
 * for their beat start invisible and dead to taps until an event enables them. The chain ends in a
 * mask that closes over the page and loads the next scene.
 */
#include "game/scenes/story/JobHuntPage.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/scenes/story/StoryMoves.h"
#include "game/scenes/story/StoryScreen.h"
#include "game/story/loadNextScene.h"
#include "game/story/moveController.h"
#include "game/story/moveUI.h"
#include "game/widgets/UiKit.h"

#include <string>

namespace game::story_scene {

namespace {

namespace ui = engine::ui;
using engine::AnimatedProperty;
using engine::GameObject;
using engine::Vec2;

// 5400 plus one screen of 1920 makes 7320. Moving the last stop means changing this with it.
constexpr float kPageHeight = 7320; // the last stop (5400) shows its bottom screen
constexpr engine::Color kPaper = engine::Color::rgba8(255, 246, 229);

// Puts `o` on the page, `fromTop` pixels below the page's top edge, `x` from its middle.
void onPage(GameObject& o, Vec2 size, float x, float fromTop) {
    // The pivot is the object's middle, so `fromTop` measures to its centre: a button 140 high at
    // 1590 covers 1520 to 1660.
    uikit::place(o, {0.5f, 1}, {0.5f, 0.5f}, size, {x, -fromTop});
}

// Hides by alpha and leaves the object active, so its animator can still be triggered. Alpha,
// raycasts and interactability are all cleared, and whoever reveals a button must restore all
// three. It adds a group each time, so call it once per object.
ui::CanvasGroup* hidden(GameObject& o) {
    auto* group = o.addComponent<ui::CanvasGroup>();
    group->setAlpha(0);
    group->setBlocksRaycasts(false);
    group->setInteractable(false);
    return group;
}

// A line of the page in a speech bubble; `shown` false keeps it faded out until its cue.
GameObject* bubble(Screen& s, GameObject& page, const std::string& name, const std::string& text, Vec2 size,
                   float x, float fromTop, bool shown) {
    GameObject* o = picture(s, page, name, "Images/story/jobhunt/bubble", size, {0, 0});
    onPage(*o, size, x, fromTop);
    if (auto* img = o->getComponent<ui::Image>()) {
        // One bubble picture serves many sizes; slicing keeps its corners from stretching.
        img->setType(ui::ImageType::Sliced);
        img->setRaycastTarget(false);
    }
    // Leaves 45 free at each side and 35 above and below, then lifts the text by 12. A 900 by 200
    // bubble gets a text box of 810 by 130.
    ui::Text* line = label(s, *o, "Text", text, 44, {size.x - 90, size.y - 70}, {0, 12});
    line->setRaycastTarget(false);
    if (!shown) hidden(*o);
    return o;
}

// Fades `o` in on "show" (and keeps it there).
engine::Animator* fader(GameObject& o, engine::Log& log, float seconds = 0.5f) {
    // Idle holds alpha at 0 until the trigger. The object must already have a CanvasGroup, because
    // it is dereferenced below without a test; a bubble made with `shown` false has one.
    Moves moves;
    moves.idle({fadeTo(0, 0)}).on("show", seconds, {fadeTo(0, 1)});
    engine::Animator* a = moves.attach(o, log);
    a->bindAlpha(*o.getComponent<ui::CanvasGroup>());
    return a;
}

void show(const engine::Ref<engine::Animator>& a) {
    if (auto* animator = a.get()) animator->SetTrigger("show");
}

// Adapts a plain callback to the animator's handler type, dropping the event's details. `function`
// must match the name given to event() in that object's moves, or the callback is never reached.
void onEvent(engine::Animator& a, const std::string& function, std::function<void()> fn) {
    a.addEventHandler(function, [fn = std::move(fn)](const engine::AnimatorEvent&) { fn(); });
}

ui::Text* pageLabel(Screen& s, GameObject& page, const std::string& name, const std::string& text, int size,
                    Vec2 box, float fromTop, engine::Color color = kInk) {
    ui::Text* t = label(s, page, name, text, size, box, {0, 0}, color);
    onPage(t->gameObject(), box, 0, fromTop);
    // Text must not catch the pointer, or a drag begun on a line would miss the paper behind it.
    t->setRaycastTarget(false);
    return t;
}

ui::Button* pageButton(Screen& s, GameObject& page, const std::string& name, const std::string& caption,
                       const std::string& colour, float x, float fromTop, std::function<void()> onClick) {
    ui::Button* b = button(s, page, name, caption, colour, {380, 140}, {0, 0}, std::move(onClick));
    onPage(b->gameObject(), {380, 140}, x, fromTop);
    return b;
}

} // namespace

GameObject* buildJobHuntPage(Screen& s, engine::Log& log) {
    engine::Scene& scene = *s.scene;
    GameObject* root = ui::createUiObject(scene, "JobHunt", s.canvas);
    ui::rectTransformOf(*root).stretchToParent();

    // The page itself: a tall sheet the player drags; its paper takes the drags.
    GameObject* page = ui::createUiObject(scene, "Page", root);
    onPage(*page, {1080, kPageHeight}, 0, 0);
    // With the top edge as pivot, the page's y is the distance scrolled: at stop 1800 the
    // breakfast line, placed at 2100, stands 300 below the top of the screen.
    ui::rectTransformOf(*page).setPivot({0.5f, 1}); // its top edge at the screen's: local y 0 is the start
    auto* sheet = page->addComponent<ui::Image>();
    sheet->setSprite(engine::Sprite::solid({4, 4}));
    sheet->setColor(kPaper);
    auto* mover = page->addComponent<moveUI>();
    auto* cues = page->addComponent<moveController>();
    engine::Ref<moveUI> mui = mover;
    engine::Ref<moveController> ctl = cues;

    // --- 1. The morning after: asleep until 起床.
    pageLabel(s, *page, "Title", "投完简历的第二天清晨……", 60, {980, 100}, 150);
    GameObject* bedroom = picture(s, *page, "Bedroom", "Images/story/jobhunt/bedroom", {1080, 960}, {0, 0});
    onPage(*bedroom, {1080, 960}, 0, 720);
    bubble(s, *page, "Alarm", "闹钟响了，可他还想再睡五分钟……", {860, 200}, 0, 1330, true);
    ui::Text* dragHint =
        pageLabel(s, *page, "DragHint", "向上拖动页面，看看接下来发生了什么", 44, {980, 80}, 1800, kSoftInk);
    dragHint->gameObject().SetActive(false);
    engine::Ref<GameObject> hint = &dragHint->gameObject();
    // Created with an empty click because the real handler needs a Ref to the button itself, which
    // exists only after this call. The other page buttons are made the same way and get their
    // listener afterwards.
    ui::Button* wake = pageButton(s, *page, "WakeButton", "起床！", "orange", 0, 1590, [] {});
    engine::Ref<GameObject> wakeObject = &wake->gameObject();
    wake->onClick.addListener([mui, hint, wakeObject] {
        if (auto* m = mui.get()) m->switch2 = true;
        if (auto* o = wakeObject.get()) o->SetActive(false);
        if (auto* o = hint.get()) o->SetActive(true);
    });

    // --- 2. Breakfast, and the phone rings (at 1800): a tap answers a refusal.
    pageLabel(s, *page, "Breakfast", "刚咬了一口面包，手机忽然响了！", 50, {980, 90}, 2100);
    GameObject* seeker = picture(s, *page, "Seeker", "Images/story/job_seeker", {350, 500}, {0, 0});
    onPage(*seeker, {350, 500}, -240, 2520);
    GameObject* phoneObject = picture(s, *page, "Phone", "Images/story/jobhunt/phone", {220, 374}, {0, 0});
    onPage(*phoneObject, {220, 374}, 250, 2520);
    pageLabel(s, *page, "PhoneHint", "点一下手机接听", 44, {600, 80}, 2760, kSoftInk);
    GameObject* call1 =
        bubble(s, *page, "Call1", "汪汪物流：很抱歉，您没有通过面试。", {900, 200}, 0, 2960, false);
    GameObject* sigh = bubble(s, *page, "Sigh", "唉……又被拒绝了。", {620, 180}, -150, 3170, false);
    {
        // Event times are fractions of a clip: 0 is its start, 1 its end. The shake swings to 9 at
        // 0.06 s and to -9 at 0.18 s and is back at 0 by 0.24 s, so one pass joins the next
        // without a jump. "stop" settles the phone for 0.3 s, then reports phoneOn. "on" moves
        // nothing: it shows the refusal at once and leaves 2.2 s to read it before phoneOff.
        Moves moves;
        moves.idle()
            .on("shake", 0.24f,
                {curve(AnimatedProperty::Rotation, {{0, 0}, {0.25f, 9}, {0.75f, -9}, {1, 0}},
                       engine::Ease::Linear)},
                {}, true)
            .on("stop", 0.3f, {curve(AnimatedProperty::Rotation, {{0, 0}, {1, 0}}, engine::Ease::Linear)},
                {event(1, "phoneOn")})
            .on("on", 2.2f, {}, {event(0, "showCall"), event(1, "phoneOff")})
            .on("off", 0.3f, {});
        engine::Animator* phone = moves.attach(*phoneObject, log);
        mover->phone = phone;
        cues->phone = phone;
        engine::Ref<engine::Animator> call = fader(*call1, log);
        onEvent(*phone, "phoneOn", [ctl] {
            if (auto* c = ctl.get()) c->phoneOn();
        });
        onEvent(*phone, "showCall", [call] { show(call); });
        onEvent(*phone, "phoneOff", [ctl] {
            if (auto* c = ctl.get()) c->phoneOff();
        });
    }
    ui::Button* answer = pageButton(s, *page, "AnswerButton", "", "grey", 250, 2520, [] {});
    answer->gameObject().getComponent<ui::Image>()->setColor(
        engine::Color::rgba8(255, 255, 255, 0)); // the phone itself is the button
    // Replaces the standard button size with one slightly larger than the 220 by 374 phone,
    // leaving a margin of 10 at the sides and 8 above and below.
    onPage(answer->gameObject(), {240, 390}, 250, 2520);
    engine::Ref<GameObject> answerObject = &answer->gameObject();
    answer->onClick.addListener([mui, answerObject] {
        moveUI* m = mui.get();
        if (!m || !m->m_switch3 || m->switch3) return; // it answers only while ringing
        m->stopShake();
        if (auto* o = answerObject.get()) o->SetActive(false);
    });

    // --- 3. The cat house calls with an offer: 拒绝 only makes it insist; 接受 goes on (2700).
    GameObject* offer =
        bubble(s, *page, "Offer", "猫咪小屋：你好！我们很喜欢你的简历，\n今天下午来面试铲屎官，好吗？",
               {960, 260}, 0, 3460, false);
    GameObject* insist = bubble(s, *page, "Insist", "猫咪小屋：再考虑一下嘛！\n好多猫咪在等你哦～",
                                {760, 230}, 120, 3900, false);
    ui::Button* acceptButton = pageButton(s, *page, "AcceptButton", "接受", "green", 210, 3680, [] {});
    ui::Button* refuseButton = pageButton(s, *page, "RefuseButton", "拒绝", "grey", -210, 3680, [] {});
    // Faded out rather than deactivated; the "choices" event below brings both back at once.
    GameObject* choices[] = {&acceptButton->gameObject(), &refuseButton->gameObject()};
    for (GameObject* o : choices)
        hidden(*o);
    GameObject* cheer = bubble(s, *page, "Cheer", "太好了！马上出发！", {620, 180}, -150, 4130, false);
    GameObject* chat = bubble(s, *page, "Chat", "朋友阿明：听说猫咪小屋包吃包住，\n还能天天撸猫，羡慕！",
                              {940, 240}, 0, 4380, false);
    {
        // The choices become pressable only when the offer has finished fading in, at 0.5 s. "off"
        // stops at alpha 0.45, which leaves the old offer dimmed but still on the page.
        Moves moves;
        moves.idle({fadeTo(0, 0)})
            .on("on", 0.5f, {fadeTo(0, 1)}, {event(1, "choices")})
            .on("off", 0.4f, {fadeTo(1, 0.45f)});
        engine::Animator* phone1 = moves.attach(*offer, log);
        phone1->bindAlpha(*offer->getComponent<ui::CanvasGroup>());
        cues->phone1 = phone1;
        // Refs are copied into a vector because the handler outlives the local array of raw
        // pointers.
        std::vector<engine::Ref<GameObject>> buttons{choices[0], choices[1]};
        onEvent(*phone1, "choices", [buttons] {
            for (auto& b : buttons)
                if (auto* o = b.get()) {
                    auto* group = o->getComponent<ui::CanvasGroup>();
                    group->setAlpha(1);
                    group->setBlocksRaycasts(true);
                    group->setInteractable(true);
                }
        });
    }
    {
        // The shake starts and ends at 120, the x at which the bubble was placed, and goes 30 to
        // either side: 150 at 0.18 s, 90 at 0.36 s. If the bubble is moved, these keys must move
        // with it, or it will jump when the clip starts.
        Moves moves;
        moves.idle({fadeTo(0, 0)})
            .on("refuse", 0.6f,
                {fadeTo(0, 1), curve(AnimatedProperty::PositionX,
                                     {{0, 120}, {0.3f, 150}, {0.6f, 90}, {1, 120}}, engine::Ease::Linear)});
        engine::Animator* refuse = moves.attach(*insist, log);
        refuse->bindAlpha(*insist->getComponent<ui::CanvasGroup>());
        cues->refuse = refuse;
        cues->refuseButton = refuseButton->gameObject().getComponent<ui::Image>();
    }
    engine::Ref<GameObject> refuseObject = &refuseButton->gameObject();
    refuseButton->onClick.addListener([ctl, refuseObject] {
        if (auto* c = ctl.get()) c->refused();
        // Its picture is switched off; its caption goes with it, so nothing is left to press.
        if (auto* o = refuseObject.get()) o->SetActive(false);
    });
    engine::Ref<GameObject> acceptObject = &acceptButton->gameObject();
    acceptButton->onClick.addListener([mui, ctl, acceptObject, refuseObject] {
        moveUI* m = mui.get();
        // Once switch4 is set, another press must not accept again. Both choices are then removed,
        // whether or not the refusal was pressed before.
        if (!m || m->switch4) return;
        m->accept();
        if (auto* c = ctl.get()) c->phoneOff1();
        for (auto* o : {acceptObject.get(), refuseObject.get()})
            if (o) o->SetActive(false);
    });

    // --- 4. Out on the street, then the cat house's door (4500): walk up and knock.
    GameObject* street = picture(s, *page, "Street", "Images/story/street", {2400, 900}, {0, 0});
    onPage(*street, {2400, 900}, 0, 4900);
    // The street's top edge is at 4900 - 450 = 4450, while the chat bubble reaches down to 4500.
    // In creation order the street would cover the bubble's last 50; taking the cheer's place puts
    // the cheer and the chat in front.
    street->setSiblingIndex(cheer->siblingIndex()); // behind the bubbles of this stretch
    engine::Ref<engine::Animator> cheerShow = fader(*cheer, log);
    engine::Ref<engine::Animator> sighShow = fader(*sigh, log);
    {
        // The street also acts as the clock for bubbles elsewhere on the page: "b" brings in the
        // sigh as it starts and "c" the cheer, and each reports to the controller when it ends.
        // Every slide starts where the one before it stopped (0, -200, -400, -700), so the picture
        // never jumps.
        Moves moves;
        moves.idle({slideX(0, 0)})
            .on("b", 1.2f, {slideX(0, -200)}, {event(0, "sigh"), event(1, "phoneOn1")})
            .on("c", 1.2f, {slideX(-200, -400)}, {event(0, "cheer"), event(1, "phoneOn2")})
            .on("d", 2.0f, {slideX(-400, -700)});
        engine::Animator* move = moves.attach(*street, log);
        cues->move = move;
        onEvent(*move, "sigh", [sighShow] { show(sighShow); });
        onEvent(*move, "cheer", [cheerShow] { show(cheerShow); });
        onEvent(*move, "phoneOn1", [ctl] {
            if (auto* c = ctl.get()) c->phoneOn1();
        });
        onEvent(*move, "phoneOn2", [ctl] {
            if (auto* c = ctl.get()) c->phoneOn2();
        });
    }
    {
        // The bubble is fully visible after a quarter of the clip, 0.5 s, and stays for the
        // remaining 1.5 s before phoneOff2 is reported.
        Moves moves;
        moves.idle({fadeTo(0, 0)})
            .on("chat", 2.0f,
                {curve(AnimatedProperty::Alpha, {{0, 0}, {0.25f, 1}, {1, 1}}, engine::Ease::Linear)},
                {event(1, "phoneOff2")});
        engine::Animator* phone2 = moves.attach(*chat, log);
        phone2->bindAlpha(*chat->getComponent<ui::CanvasGroup>());
        cues->phone2 = phone2;
        onEvent(*phone2, "phoneOff2", [ctl] {
            if (auto* c = ctl.get()) c->phoneOff2();
        });
    }

    bubble(s, *page, "Arrived", "按照地址，终于找到了——猫咪小屋！", {800, 170}, -120, 4640, true);
    GameObject* doorPicture = picture(s, *page, "Door", "Images/story/jobhunt/door", {1080, 1200}, {0, 0});
    onPage(*doorPicture, {1080, 1200}, 0, 5700);
    GameObject* boyObject = picture(s, *page, "Boy", "Images/story/job_seeker", {280, 400}, {0, 0});
    onPage(*boyObject, {280, 400}, -400, 6060);
    // A plain group, not hidden(): the boy is visible from the start, and the group is there for
    // the fade at the end of his walk.
    boyObject->addComponent<ui::CanvasGroup>();
    ui::Button* walk = pageButton(s, *page, "DoorButton", "走到门口", "orange", 0, 6330, [] {});
    {
        Moves moves;
        // These numbers repeat his placement: -400 is his starting x, and -6060 is his `fromTop`
        // with the sign turned. Change them together with the onPage call. "move" brings him to
        // -40 and "move1" keeps him there while he hops and fades, then reports phoneOn3.
        moves.idle({slideX(-400, -400)})
            .on("move", 1.2f, {slideX(-400, -40)})
            .on("move1", 1.0f, {slideX(-40, -40), hop(-6060), fadeTo(1, 0)}, {event(1, "phoneOn3")});
        engine::Animator* boy = moves.attach(*boyObject, log);
        boy->bindAlpha(*boyObject->getComponent<ui::CanvasGroup>());
        mover->boy = boy;
        onEvent(*boy, "phoneOn3", [ctl] {
            if (auto* c = ctl.get()) c->phoneOn3();
        });
    }
    engine::Ref<ui::Button> walkButton = walk;
    walk->onClick.addListener([mui, walkButton] {
        moveUI* m = mui.get();
        if (!m || m->switch5) return;
        // One button serves two taps, and the flag is read before moveToDoor() so that the branch
        // below follows the state the tap found. The first tap sends him to the door and changes
        // the caption to 敲门; the second is the knock and removes the button.
        const bool knocking = m->m_switch5;
        m->moveToDoor();
        ui::Button* b = walkButton.get();
        if (!b) return;
        if (knocking) {
            b->gameObject().SetActive(false);
        } else if (auto* caption = b->gameObject().getComponentInChildren<ui::Text>()) {
            caption->setText("敲门");
        }
    });

    // --- 5. The door opens (5400, the page's end): 进门 closes the page and the story begins.
    pageLabel(s, *page, "Opened", "“咚咚咚”……门开了，\n一位老爷爷笑眯眯地看着你。", 50, {1000, 160}, 6620);
    ui::Button* goIn = pageButton(s, *page, "GoInButton", "进门", "pink", 0, 6900, [] {});
    ui::CanvasGroup* goInGroup = hidden(goIn->gameObject());
    {
        Moves moves;
        // The button can be pressed only once its 0.5 s fade is over. "ready" restores just the
        // two input flags, because the clip itself has already brought alpha to 1.
        moves.idle({fadeTo(0, 0)}).on("appear", 0.5f, {fadeTo(0, 1)}, {event(1, "ready")});
        engine::Animator* appear = moves.attach(goIn->gameObject(), log);
        appear->bindAlpha(*goInGroup);
        cues->button = appear;
        engine::Ref<ui::CanvasGroup> group = goInGroup;
        onEvent(*appear, "ready", [group] {
            if (auto* g = group.get()) {
                g->setBlocksRaycasts(true);
                g->setInteractable(true);
            }
        });
    }
    goIn->onClick.addListener([ctl] {
        if (auto* c = ctl.get()) c->close();
    });

    // --- Fixed over the page: 跳过, and the mask that closes it.
    button(s, *root, "SkipButton", "跳过", "grey", {220, 110}, {400, 860}, [ctl] {
        if (auto* c = ctl.get()) c->skip();
    });
    // Created last under the root, so it covers the skip button as well as the page. Until it
    // closes it is transparent and lets taps through.
    GameObject* mask = picture(s, *root, "CloseMask", "Images/story/jobhunt/mask", {1080, 1920}, {0, 0});
    ui::rectTransformOf(*mask).stretchToParent();
    ui::CanvasGroup* maskGroup = hidden(*mask);
    auto* next = mask->addComponent<loadNextScene>();
    next->name = "SampleScene";
    cues->m_loadNextScene = next;
    {
        Moves moves;
        // Input is blocked on the first frame of the closing, but the next scene is loaded only at
        // its end, 0.8 s later, when the mask is opaque and hides the change.
        moves.idle({fadeTo(0, 0)})
            .on("close", 0.8f, {fadeTo(0, 1)}, {event(0, "block"), event(1, "loadNext")});
        engine::Animator* close = moves.attach(*mask, log);
        close->bindAlpha(*maskGroup);
        cues->closeMask = close;
        engine::Ref<ui::CanvasGroup> group = maskGroup;
        onEvent(*close, "block", [group] {
            if (auto* g = group.get()) g->setBlocksRaycasts(true); // nothing more is pressed once it closes
        });
        engine::Ref<loadNextScene> load = next;
        onEvent(*close, "loadNext", [load] {
            if (auto* l = load.get()) l->loadNext();
        });
    }

    // Switched off only after the page is fully wired; the caller gets the root and activates it
    // when the page is due.
    root->SetActive(false);
    return root;
}

} // namespace game::story_scene

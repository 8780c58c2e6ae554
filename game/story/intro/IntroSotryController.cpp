/*
 * Runs the intro as a long page with stops, each held until its small task or transition is done.
 * EnableDrag() pairs the stops with their completion flags and, for some, an action that starts
 * the scene there. Click handlers, progress bars and tweens then set those flags, which is how
 * control returns to the dragging. Callbacks that run later look their objects up again through
 * references, and most handlers guard against a second click.
 */
#include "game/story/intro/IntroSotryController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HtmlColor.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/widgets/ProgressBarController.h"
#include "game/widgets/ScrollViewMoreSlide.h"

#include <algorithm>

namespace game {

namespace ui = engine::ui;
using engine::GameObject;

namespace {
// A third of the bars' range: three steps make exactly 100 in 32-bit float.
constexpr float kThird = 33.333332f;
// Eight steps make exactly 100, as 12.5 has no rounding error in binary.
constexpr float kDumplingStep = 12.5f;
constexpr float kBarStepSeconds = 0.4f;
// Where a notification settles and the chat column's three heights.
constexpr float kNotificationY = 120;
// The column rises by 140 once the stickers are sent and by another 125 when the answer arrives.
constexpr float kChatOpenY = -90, kChatSentY = 50, kChatAnsweredY = 175;

// An object that is not wired is skipped, so callers need no test of their own.
void show(const engine::Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.get()) g->SetActive(on);
}

ui::CanvasGroup* groupOf(GameObject* o) {
    return o ? o->getComponent<ui::CanvasGroup>() : nullptr;
}

// The first image of `o` itself, else of its children, depth first.
ui::Image* firstImage(GameObject& o) {
    if (auto* img = o.getComponent<ui::Image>()) return img;
    for (GameObject* child : o.children())
        if (ui::Image* img = firstImage(*child)) return img;
    return nullptr;
}

// A bar whose value has reached its maximum, up to float rounding of the range.
bool full(const ProgressBarController& bar) {
    // Over a range of 100 the tolerance is 0.01, so 99.995 counts as full and 66.67 does not. For
    // ranges below 1 it stays at 0.0001.
    return bar.current >= bar.maximum - 1e-4f * std::max(1.0f, bar.maximum - bar.minimum);
}
} // namespace

void IntroSotryController::Awake() {
    StoryController::Awake();
    dragableY = {Y_01, Y_02, Y_03, Y_04, Y_05, Y_06, Y_07, Y_08,
                 Y_09, Y_10, Y_11, Y_12, Y_13, Y_14, Y_15, Y_16};
    engine::TweenManager::of(engine()).setCapacity(5000, 200);
}

// The stops are asked in page order and the first one that holds refuses the drag, so the later
// ones are not asked in that call. Stops without a line here, such as Y_03, set no condition in
// this method. A new task needs its flag added here and set by some handler, or the page stays
// held.
bool IntroSotryController::EnableDrag() {
    if (holdAt(Y_02, buildingLightingsClosedComplete)) return false;
    if (holdAt(Y_04, viewRecruitmentComplete)) return false;
    if (holdAt(Y_05, stretchComplete)) return false;
    if (holdAt(Y_06, openRefrigeratorComplete)) return false;
    if (holdAt(Y_07, eatDumplingsComplete)) return false;
    if (holdAt(Y_08, messageComplete, [this] { ringFirstNotification(); })) return false;
    if (holdAt(Y_09, sleepAndMessageComplete, [this] {
            if (auto* sg = sleepAndMessageSG.get()) sg->SetAnimation(0, "02message", false);
        }))
        return false;
    if (holdAt(Y_10, transitionComplete_10, [this] { transition10(); })) return false;
    if (holdAt(Y_11, transitionComplete_11, [this] { transition11(); })) return false;
    if (holdAt(Y_12, transitionComplete_12, [this] { transition12(); })) return false;
    if (holdAt(Y_13, transitionComplete_13, [this] { transition13(); })) return false;
    return true;
}

// --- office lights and job offers

void IntroSotryController::OnBuildingWindowLightingClicked(GameObject& current) {
    // A window that is already dark adds nothing, so a repeated click cannot fill the bar on its
    // own.
    if (!current.activeSelf()) return;
    current.SetActive(false);
    if (auto* bar = buildingWindowLightingsProgressBar.get())
        bar->Increase(kThird, kBarStepSeconds).OnIncreaseComplete([this] {
            // Runs after each step but acts on a full bar only: from 0, the steps end near 33, 67
            // and 100, and the third one sets the flag.
            if (auto* b = buildingWindowLightingsProgressBar.get(); b && full(*b))
                OnBuildingWindowLightingsProgressBarMax();
        });
}

void IntroSotryController::OnBuildingWindowLightingsProgressBarMax() {
    buildingLightingsClosedComplete = true;
}

void IntroSotryController::OnMailButtonClicked() {
    if (auto* view = viewRecruitmentScrollRect.get())
        if (auto* pages = view->gameObject().getComponent<ScrollViewMoreSlide>()) pages->ToNextPage();
    // A moving bar is judged by changeTo, the value it is heading for. During the third step
    // current is still below the maximum, yet a fourth click already adds nothing.
    auto* bar = viewRecruitmentProgressBar.get();
    // Once every offer has been read, more mail only turns pages: the bar stays at its end.
    if (!bar || viewRecruitmentComplete || (bar->isLerping ? bar->changeTo : bar->current) >= bar->maximum)
        return;
    bar->Increase(kThird, kBarStepSeconds).OnIncreaseComplete([this] {
        if (auto* b = viewRecruitmentProgressBar.get(); b && full(*b)) OnViewRecruitmentProgressBarMax();
    });
}

void IntroSotryController::OnViewRecruitmentProgressBarMax() {
    viewRecruitmentComplete = true;
}

// --- stretching, the fridge, the dumplings

void IntroSotryController::OnWorkingClicked() {
    show(workingGO, false);
    show(stretchGO, true);
    // There is no bar or animation to wait for, so the stop at Y_05 is released in the same call
    // that swaps the pictures.
    stretchComplete = true;
}

void IntroSotryController::OnRefrigeratorClicked() {
    show(closedRefrigeratorGO, false);
    show(openedRefrigeratorGO, true);
    openRefrigeratorComplete = true;
}

void IntroSotryController::OnDumplingClicked(GameObject& current) {
    // As with the windows, an eaten dumpling is inactive and cannot be counted twice.
    if (!current.activeSelf()) return;
    current.SetActive(false);
    if (auto* bar = eatDumplingsProgressBar.get())
        bar->Increase(kDumplingStep, kBarStepSeconds).OnIncreaseComplete([this] {
            if (auto* b = eatDumplingsProgressBar.get(); b && full(*b)) OnDumplingProgressBarMax();
        });
    if (auto* sg = eatDumplingsSG.get()) {
        engine::Ref<engine::SkeletonAnimation> eater = sg;
        // "02chi" plays once and its completion starts the looping "01buchi". Another dumpling
        // clicked meanwhile starts "02chi" afresh on the same track.
        sg->SetAnimation(0, "02chi", false).onComplete([eater](const engine::TrackEntry&) {
            if (auto* e = eater.get()) e->SetAnimation(0, "01buchi", true);
        });
    }
}

void IntroSotryController::OnDumplingProgressBarMax() {
    eatDumplingsComplete = true;
}

// --- mum's messages

void IntroSotryController::ringFirstNotification() {
    GameObject* first = notification0GO.get();
    if (!first) return;
    first->SetActive(true);
    engine::TweenManager::of(engine()).localMoveY(first->transform(), kNotificationY, 0.4f).setUpdate(true);
}

// Fades one notification out, then brings in the next or, when there is none, opens the chat. The
// group's blocksRaycasts doubles as the mark for "already read": it is cleared before the fade of
// 0.4 seconds, so a second click during the fade stops at the first test.
void IntroSotryController::passNotification(GameObject* from, GameObject* to, float toY) {
    ui::CanvasGroup* group = groupOf(from);
    if (!from || !from->activeInHierarchy() || (group && !group->blocksRaycasts())) return; // already read
    if (group) group->setBlocksRaycasts(false);
    auto& tweens = engine::TweenManager::of(engine());
    // The continuation may run after the fade, so it holds references and looks both objects up
    // again then.
    engine::Ref<GameObject> read = from, next = to;
    auto onward = [this, read, next, toY] {
        if (GameObject* r = read.get()) r->SetActive(false);
        // An empty `next` means the last notification was read; one that was never wired leads
        // here as well, so the chat still opens.
        if (GameObject* n = next.get()) {
            n->SetActive(true);
            engine::TweenManager::of(engine()).localMoveY(n->transform(), toY, 0.4f).setUpdate(true);
        } else {
            show(inputGO, true);
            show(mamaMessagesGO, true);
            if (GameObject* chat = mamaMessagesGO.get())
                engine::TweenManager::of(engine())
                    .localMoveY(chat->transform(), kChatOpenY, 0.3f)
                    .setUpdate(true);
        }
    };
    // Without a canvas group there is nothing to fade and the next step follows at once.
    if (group)
        tweens.fade(*group, 0, 0.4f).setUpdate(true).setTarget(&gameObject()).onComplete(onward);
    else
        onward();
}

void IntroSotryController::OnNotification0Clicked() {
    passNotification(notification0GO.get(), notification1GO.get(), kNotificationY);
}

void IntroSotryController::OnNotification1Clicked() {
    passNotification(notification1GO.get(), notification2GO.get(), kNotificationY);
}

void IntroSotryController::OnNotification2Clicked() {
    // The height of 0 is not used, as no further notification follows.
    passNotification(notification2GO.get(), nullptr, 0);
}

void IntroSotryController::OnMessageToggle(ui::Toggle& current) {
    auto same = [&current](const engine::Ref<ui::Toggle>& t) { return t.get() == &current; };
    if (current.isOn()) {
        // A toggle reported as on twice is listed once; otherwise it would take up two of the
        // three places.
        if (std::any_of(selectedMessages.begin(), selectedMessages.end(), same)) return;
        if (selectedMessages.size() >= 3 || messagesSent_) {
            // The refused toggle was never listed, so should switching it off call this handler
            // again, the other branch finds nothing to remove.
            current.setIsOn(false); // three are chosen already
            return;
        }
        selectedMessages.push_back(&current);
    } else {
        std::erase_if(selectedMessages, same);
    }
}

void IntroSotryController::OnSendMessageButtonClicked() {
    // Toggles that no longer exist are dropped before counting. This keeps the count honest and
    // makes sure the loop below finds an object behind each entry.
    std::erase_if(selectedMessages, [](const engine::Ref<ui::Toggle>& t) { return !t.get(); });
    if (messagesSent_ || selectedMessages.size() != 3) return;
    messagesSent_ = true;
    engine::Ref<ui::Image> sent[] = {imageInMamaMessage0, imageInMamaMessage1, imageInMamaMessage2};
    // The order of choosing is the order of the bubbles: the first sticker chosen goes into
    // imageInMamaMessage0. If a bubble or sprite is missing, that bubble is left as it is.
    for (size_t i = 0; i < 3; ++i) {
        ui::Image* chosen = firstImage(selectedMessages[i]->gameObject());
        if (ui::Image* bubble = sent[i].get(); bubble && chosen && chosen->sprite()) {
            bubble->setSprite(chosen->sprite());
            // Has to follow setSprite(), since the size is taken from the new sprite.
            bubble->setNativeSize();
        }
    }
    show(inputGO, false); // the stickers are sent: the picker closes like a keyboard
    show(mamaMessage1GO, true);
    auto& tweens = engine::TweenManager::of(engine());
    if (GameObject* chat = mamaMessagesGO.get())
        tweens.localMoveY(chat->transform(), kChatSentY, 0.3f).setUpdate(true);
    // The answer comes two seconds later, and only NextMessage() sets messageComplete, so the stop
    // at Y_08 holds until then.
    tweens.delayedCall(2, [this] { NextMessage(); }).setUpdate(true).setTarget(&gameObject());
}

void IntroSotryController::NextMessage() {
    show(mamaMessage2GO, true);
    if (GameObject* chat = mamaMessagesGO.get())
        engine::TweenManager::of(engine())
            .localMoveY(chat->transform(), kChatAnsweredY, 0.3f)
            .setUpdate(true);
    // Set as the column starts to rise, without waiting for that tween of 0.3 seconds.
    messageComplete = true;
}

// --- grandpa's chat

void IntroSotryController::OnPhoneInSleepSGClicked() {
    GameObject* phone = phoneInSleepSG.get();
    // The phone's own active state is the guard: it is hidden by the first click, so the box does
    // not fade in again.
    if (!phone || !phone->activeSelf()) return;
    phone->SetActive(false);
    if (auto* sleeper = sleepAndMessageSG.get()) sleeper->gameObject().SetActive(false);
    if (auto* awake = wakeSG.get()) awake->gameObject().SetActive(true);
    if (GameObject* box = grandpaChatBox.get()) {
        box->SetActive(true);
        if (auto* group = box->getComponent<ui::CanvasGroup>()) {
            // Starts from 0 so that the box fades in instead of showing at full strength first.
            group->setAlpha(0);
            engine::TweenManager::of(engine()).fade(*group, 1, 0.4f).setUpdate(true);
        }
    }
}

// Saying no completes nothing: the button runs off, and sleepAndMessageComplete is left to the yes
// button.
void IntroSotryController::OnChatBoxNoButtonClicked() {
    if (noButtonRan_) return;
    noButtonRan_ = true;
    show(noButtonGO, false);
    auto* runner = noButtonSG.get();
    if (!runner) return;
    runner->gameObject().SetActive(true);
    engine::Ref<engine::SkeletonAnimation> ref = runner;
    // The looping run and the slide to x -480 start only after "01change" has played through, and
    // only if the runner still exists.
    runner->SetAnimation(0, "01change", false).onComplete([this, ref](const engine::TrackEntry&) {
        auto* r = ref.get();
        if (!r) return;
        r->SetAnimation(0, "02move-", true);
        engine::TweenManager::of(engine()).localMoveX(r->transform(), -480, 2).setUpdate(true);
    });
}

void IntroSotryController::OnChatBoxYesButtonClicked() {
    show(grandpaMessage1, true);
    if (GameObject* messages = grandpaMessages.get())
        engine::TweenManager::of(engine()).localMoveY(messages->transform(), 10, 0.4f).setUpdate(true);
    sleepAndMessageComplete = true;
}

// --- the journey

void IntroSotryController::transition10() {
    ui::Image* mask = transition10_11Mask.get();
    ui::CanvasGroup* group = mask ? mask->gameObject().getComponent<ui::CanvasGroup>() : nullptr;
    // The mask stays up when this transition ends; transition11() fades it out and hides it.
    if (mask) mask->gameObject().SetActive(true);
    if (group) {
        group->setAlpha(0);
        engine::TweenManager::of(engine()).fade(*group, 1, 2).setUpdate(true);
    }
    // The page waits under the darkening mask, then rides on to the night.
    movePageTo(pageY(), 2, [this] {
        movePageTo(Y_11, 1, [this] {
            // Set before evaluateGate(), so that any check made there finds the stop at Y_10 done.
            transitionComplete_10 = true;
            evaluateGate();
        });
    });
}

void IntroSotryController::transition11() {
    // The colour changes before the mask begins to fade, so the new one is what appears from under
    // it. If bgHex cannot be parsed, the page keeps its colour.
    if (auto* page = gameObject().getComponent<ui::Image>())
        if (auto colour = ui::parseHtmlColor(bgHex)) page->setColor(*colour);
    auto& tweens = engine::TweenManager::of(engine());
    // Kept as a function because it runs either after the mask has faded or at once when there is
    // no group to fade.
    auto figures = [this] {
        struct Move {
            engine::Ref<GameObject> figure;
            float x, y, seconds;
        };
        // The fourth figure takes longest, 4.8 seconds, so its arrival stands for all four. If the
        // times change, the slowest has to remain last.
        const Move moves[] = {{transition11m1SG, 100, 55, 4},
                              {transition11m2SG, -65, -45, 3.7f},
                              {transition11m3SG, -105, 45, 4.4f},
                              {transition11m4SG, 75, -45, 4.8f}};
        auto& t = engine::TweenManager::of(engine());
        for (const Move& m : moves)
            if (GameObject* f = m.figure.get()) {
                // Starts from the present position so that z is kept while x and y are replaced.
                engine::Vec3 to = f->transform().localPosition();
                to.x = m.x;
                to.y = m.y;
                engine::Tween move =
                    t.localMove(f->transform(), to, m.seconds).setSnapping(true).setUpdate(true);
                // `m` refers into the array, so comparing addresses picks out the fourth entry.
                if (&m == &moves[3]) move.onComplete([this] { transitionComplete_11 = true; });
            }
        if (!transition11m4SG.get()) transitionComplete_11 = true; // nothing to wait for
    };
    ui::Image* mask = transition10_11Mask.get();
    ui::CanvasGroup* group = mask ? mask->gameObject().getComponent<ui::CanvasGroup>() : nullptr;
    if (!group) {
        if (mask) mask->gameObject().SetActive(false);
        figures();
        return;
    }
    engine::Ref<GameObject> maskObject = &mask->gameObject();
    tweens.fade(*group, 0, 2).setUpdate(true).onComplete([maskObject, figures] {
        if (GameObject* m = maskObject.get()) m->SetActive(false); // the page takes touches again
        figures();
    });
}

void IntroSotryController::transition12() {
    GameObject* train = transition12m1SG.get();
    // With no train to wait for, the flag is set at once; otherwise nothing would release the stop
    // at Y_12.
    if (!train) {
        transitionComplete_12 = true;
        return;
    }
    engine::TweenManager::of(engine())
        .localMoveX(train->transform(), -330, 3)
        .setEase(engine::Ease::InOutQuad)
        .setSnapping(true)
        .setUpdate(true)
        .onComplete([this] { transitionComplete_12 = true; });
}

void IntroSotryController::transition13() {
    auto& tweens = engine::TweenManager::of(engine());
    // The man alone decides when this stop is done. His walk takes five seconds and the cats'
    // four, so they have arrived by then.
    if (GameObject* man = transition13manSG.get())
        tweens.localMoveX(man->transform(), -460, 5)
            .setEase(engine::Ease::InOutQuad)
            .setSnapping(true)
            .setUpdate(true)
            .onComplete([this] { transitionComplete_13 = true; });
    else
        transitionComplete_13 = true;
    const std::pair<engine::Ref<GameObject>, float> cats[] = {
        {transition13m1SG, -330}, {transition13m2SG, -350}, {transition13m3SG, -470}};
    // The cats are decoration for the gate: a missing one is skipped and none of them touches the
    // flag.
    for (const auto& [cat, x] : cats)
        if (GameObject* c = cat.get())
            tweens.localMoveX(c->transform(), x, 4)
                .setEase(engine::Ease::InOutQuad)
                .setSnapping(true)
                .setUpdate(true);
}

} // namespace game

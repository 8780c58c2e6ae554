/*
 * Runs chapter 2's page: a pair puzzle, a crank, a rainbow animation and a clock, with EnableDrag
 * refusing the drag while one of their stops holds. The puzzle moves by clicks and timed fades,
 * with clicks locked while two cards are being judged. Crank and clock share one scheme: a press
 * records the starting point, and Update then measures the pointer's angle from it until release.
 * They also share the fields of the running turn, so only one can be turned at a time. The clock's
 * total angle in turn brings in the season pictures.
 */
#include "game/story/chapter02/Story02Controller.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/widgets/ProgressBarController.h"

#include <cmath>
#include <numbers>

namespace game {

using engine::GameObject;
using engine::Vec2;

namespace {
// Also the delay before matched cards are switched off, so that they go when their fade has ended.
constexpr float kFade = 0.3f;
// The pipe bar moves by this much for a full turn of the crank.
constexpr float kPerTurn = 50;

engine::ui::Image* imageOf(GameObject* o) {
    return o ? o->getComponent<engine::ui::Image>() : nullptr;
}
// A card's symbol is the image on its first child; a card without children has none.
engine::ui::Image* symbolOf(GameObject* o) {
    return o && o->childCount() > 0 ? imageOf(o->child(0)) : nullptr;
}
} // namespace

void Story02Controller::Awake() {
    StoryController::Awake();
    dragableY = {ELIMINATING_CUTSCENE_Y, PIPE_CUTSCENE_Y, RAINBOW_CUTSCENE_Y, CLOCK_CUTSCENE_Y};
    // The hour hand is later set relative to the rotation it has at this point, not to zero.
    if (GameObject* hour = hourGO.get()) hourStartAngle = hour->transform().localRotation();
}

bool Story02Controller::EnableDrag() {
    // The puzzle stands at the page's start: the page is held there (not only refused) until it is done.
    if (holdAt(ELIMINATING_CUTSCENE_Y, isEliminatingDone)) return false;
    if (DragPipeCutSceneComplete()) return false;
    if (RainbowCutSceneComplete()) return false;
    if (FinalCutscene()) return false;
    return true;
}

bool Story02Controller::DragPipeCutSceneComplete() {
    return holdAt(PIPE_CUTSCENE_Y, isDragPipeComplete);
}

bool Story02Controller::RainbowCutSceneComplete() {
    // Arrival starts the animation and its end sets the flag. With no rainbow the flag is set at
    // once, since no end would ever be reported.
    return holdAt(RAINBOW_CUTSCENE_Y, rainbowComplete, [this] {
        auto* rainbow = rainbowSG.get();
        if (!rainbow) {
            rainbowComplete = true;
            return;
        }
        rainbow->setTimeScale(1);
        engine::TrackEntry entry = rainbow->SetAnimation(0, "animation", false);
        if (!entry) {
            rainbowComplete = true; // nothing to wait for
            return;
        }
        entry.onComplete([this](const engine::TrackEntry&) { rainbowComplete = true; });
    });
}

bool Story02Controller::FinalCutscene() {
    return holdAt(CLOCK_CUTSCENE_Y, false);
}

void Story02Controller::Update() {
    // Checked per frame but acted on once: after the first time the background is already active.
    if (isEliminatingDone)
        if (GameObject* done = eliminatingBackgroundComplete.get(); done && !done->activeSelf())
            done->SetActive(true);
    if (pipeDragging && !isDragPipeComplete) turnPipe();
    if (clockDragging && !isDragClockComplete) turnClock();
    showSeasons();
}

// --- the pair puzzle

void Story02Controller::OnEliminatingItemClick(GameObject& item) {
    // Three cases follow: a first card is remembered and glows, the same card again is let go, and
    // a different one closes the pair. Matched cards are inactive and thus ignored.
    if (!eliminatingEnableClick || !item.activeInHierarchy()) return;
    auto& tweens = engine::TweenManager::of(engine());
    GameObject* first = eliminatingItem_1.get();
    if (!first) {
        eliminatingItem_1 = &item;
        if (auto* glow = imageOf(&item)) tweens.fade(*glow, 1, kFade).setUpdate(true);
        return;
    }
    if (first == &item) {
        eliminatingItem_1 = nullptr;
        if (auto* glow = imageOf(&item)) tweens.fade(*glow, 0, kFade).setUpdate(true);
        return;
    }
    // Locked from here until forget() runs, so a third click cannot replace a card during the
    // fades.
    eliminatingEnableClick = false;
    eliminatingItem_2 = &item;
    // The comparison waits until the second card's glow is fully shown; a card without an image
    // has nothing to wait for.
    if (auto* glow = imageOf(&item))
        tweens.fade(*glow, 1, kFade).setUpdate(true).setTarget(&gameObject()).onComplete([this] {
            CompareEliminatingItem();
        });
    else
        CompareEliminatingItem();
}

// Two cards match when their first children have the same name; a card without a child matches
// nothing. A match fades out glows and symbols, a mismatch only the glows, so the symbols stay for
// another try. If either card is gone by now, the pair is dropped and clicks are allowed again.
void Story02Controller::CompareEliminatingItem() {
    GameObject* a = eliminatingItem_1.get();
    GameObject* b = eliminatingItem_2.get();
    auto& tweens = engine::TweenManager::of(engine());
    auto forget = [this] {
        eliminatingItem_1 = nullptr;
        eliminatingItem_2 = nullptr;
        eliminatingEnableClick = true;
    };
    if (!a || !b) {
        forget();
        return;
    }
    bool match = a->childCount() > 0 && b->childCount() > 0 && a->child(0)->name() == b->child(0)->name();
    // The delayed step looks the cards up again through these references and skips one that no
    // longer exists.
    engine::Ref<GameObject> ra = a, rb = b;
    if (match) {
        for (engine::ui::Image* img : {imageOf(a), imageOf(b), symbolOf(a), symbolOf(b)})
            if (img) tweens.fade(*img, 0, kFade).setUpdate(true);
        tweens
            .delayedCall(kFade,
                         [this, ra, rb, forget] {
                             // Switching the cards off has to come before CheckEliminatingDone,
                             // which counts the active ones.
                             for (const auto& r : {ra, rb})
                                 if (GameObject* o = r.get()) o->SetActive(false);
                             forget();
                             CheckEliminatingDone();
                         })
            .setUpdate(true)
            .setTarget(&gameObject());
    } else {
        for (engine::ui::Image* img : {imageOf(a), imageOf(b)})
            if (img) tweens.fade(*img, 0, kFade).setUpdate(true);
        tweens.delayedCall(kFade, forget).setUpdate(true).setTarget(&gameObject());
    }
}

// Done when no direct child of the container is active, which is also the case for an empty
// container. Without a container the flag keeps its value.
void Story02Controller::CheckEliminatingDone() {
    GameObject* all = eliminatings.get();
    if (!all) return;
    for (GameObject* tile : all->children())
        if (tile->activeSelf()) {
            isEliminatingDone = false;
            return;
        }
    isEliminatingDone = true;
}

// --- turning

float Story02Controller::pointerAngle(Vec2 centre, Vec2 from, Vec2 to) {
    Vec2 a = from - centre, b = to - centre;
    // From (1, 0) to (0, 1) around the origin the cross product is 1 and the dot product 0, giving
    // 90; to (0, -1) it gives -90. Both are 0 when the pointer is on the centre, where no angle
    // exists.
    float cross = a.x * b.y - a.y * b.x, dot = a.x * b.x + a.y * b.y;
    if (cross == 0 && dot == 0) return 0;
    return std::atan2(cross, dot) * 180.0f / std::numbers::pi_v<float>;
}

float Story02Controller::angleStep(float last, float now, bool firstFrame) {
    if (firstFrame) return 0;
    float e = now - last;
    // From 170 to -170 the plain difference is -340, corrected to 20. Both angles must lie beyond
    // 90, so a step through zero such as 30 to -30 stays -60.
    if (last > 90 && now < -90)
        e += 360; // on across 180 counter-clockwise
    else if (last < -90 && now > 90)
        e -= 360; // on across -180 clockwise
    return e;
}

Vec2 Story02Controller::screenCentre(const GameObject& o) const {
    // On the overlay canvas world space is screen pixels; the turned pictures pivot on their centre.
    engine::Vec3 p = o.transform().position();
    return {p.x, p.y};
}

// Only the running turn is reset; pipeAngle and the bar keep what earlier turns have reached.
void Story02Controller::OnPipeDragStart() {
    if (isDragPipeComplete) return;
    dragStartMousePosition = input().pointerPosition();
    pipeDragging = true;
    lastDragAngle = 0;
    firstTurnFrame_ = true;
}

// Uses the angle in two ways: the crank is set from the whole angle since the press, while the bar
// adds up the per-frame changes and can therefore count beyond one turn.
void Story02Controller::turnPipe() {
    GameObject* crank = pipeUIImage.get();
    auto* bar = pipeProgressBar.get();
    if (!crank || !bar) {
        pipeDragging = false;
        return;
    }
    float c = pointerAngle(screenCentre(*crank), dragStartMousePosition, input().pointerPosition());
    float e = angleStep(lastDragAngle, c, firstTurnFrame_);
    firstTurnFrame_ = false;
    lastDragAngle = c;
    crank->transform().setLocalRotation(pipeAngle + c);
    // A clockwise change is negative: -36 degrees adds 5 to the bar.
    bar->current += e / -360.0f * kPerTurn;
    if (GameObject* pipe = pipeImage.get()) {
        engine::Vec3 at = pipe->transform().localPosition();
        // The height follows the bar's value directly: with pipeStartY at -280, a value of 50 puts
        // the pipe at -180.
        at.y = pipeStartY + 2 * bar->current;
        pipe->transform().setLocalPosition(at);
    }
    if (bar->current >= bar->maximum) {
        isDragPipeComplete = true;
        pipeDragging = false;
        return;
    }
    if (!input().pointerHeld() || input().pointerUp()) {
        // Keeps the angle reached, so the next press continues from there. Whole turns missing
        // from c make no difference to a rotation.
        pipeAngle += c;
        pipeDragging = false;
    }
}

void Story02Controller::OnMinuteDragStart() {
    if (isDragClockComplete) return;
    dragStartMousePosition = input().pointerPosition();
    clockDragging = true;
    lastDragAngle = 0;
    firstTurnFrame_ = true;
}

// Clockwise changes add to a total that never falls; counter-clockwise ones move neither hand.
void Story02Controller::turnClock() {
    GameObject* minute = minuteGO.get();
    if (!minute) {
        clockDragging = false;
        return;
    }
    float c = pointerAngle(screenCentre(*minute), dragStartMousePosition, input().pointerPosition());
    float e = angleStep(lastDragAngle, c, firstTurnFrame_);
    firstTurnFrame_ = false;
    lastDragAngle = c;
    if (e < 0) {
        minuteTotalAngle += -e;
        minute->transform().setLocalRotation(minuteAngle + c);
        // A twelfth of the minute hand's travel: one full turn moves the hour hand 30 degrees.
        if (GameObject* hour = hourGO.get())
            hour->transform().setLocalRotation(hourStartAngle - minuteTotalAngle / 12);
    }
    // Exactly three turns are not enough; the total has to exceed 1080 degrees.
    if (minuteTotalAngle / 360 > 3) {
        isDragClockComplete = true;
        if (GameObject* done = clockDoneGO.get()) done->SetActive(true);
    }
    if (!input().pointerHeld() || input().pointerUp()) {
        minuteAngle += c;
        clockDragging = false;
    }
}

// One picture fades in per full turn: at a total of 800 degrees, about 2.2 turns, the first two
// have been started. The shown flags keep each fade from restarting on later frames.
void Story02Controller::showSeasons() {
    float turns = minuteTotalAngle / 360;
    engine::Ref<GameObject> seasons[] = {autumnNightGO, winterDayGO, winterNightGO};
    for (int i = 0; i < 3; ++i) {
        if (seasonsShown_[i] || turns < float(i + 1)) continue;
        seasonsShown_[i] = true;
        if (auto* img = imageOf(seasons[i].get()))
            engine::TweenManager::of(engine()).fade(*img, 1, 1).setUpdate(true);
    }
}

} // namespace game

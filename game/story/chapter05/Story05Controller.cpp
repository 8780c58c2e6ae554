/*
 * Gates the player's drag through the page's checkpoints. EnableDrag tests the heights in page
 * order and refuses the drag where a completion flag is still false. The doorbell and the watering
 * set their flags through a chain: a click plays an animation, its end feeds a progress bar, and
 * the bar's maximumEvent starts the closing step. The gate hands holdAt the functions that start
 * the two letter panels, and it reads the picture's progress itself when a drag is asked for. A
 * missing skeleton, letter or ellipsis object skips its animation and goes straight to the step
 * that follows.
 */
#include "game/story/chapter05/Story05Controller.h"

#include "engine/anim/PathAnimator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScratchCard.h"
#include "game/story/comic/Dear31ErasureDemo.h"
#include "game/widgets/ProgressBarController.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

namespace {
constexpr float kSlideSeconds = 1.5f;
constexpr float kBarSeconds = 1.0f;
// Local end positions of the letter content and the ellipsis mask, not page heights like the
// checkpoint fields.
constexpr float kLetterContentY = 140;
constexpr float kEllipsesX = 165;

void show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (auto* g = o.get()) g->SetActive(on);
}
} // namespace

void Story05Controller::Awake() {
    StoryController::Awake();
    // The heights are copied here: a field changed after Awake would move the tests in EnableDrag
    // and Update but not these entries.
    dragableY = {DOORBELL_CUTSCENE_Y, LETTER_CUTSCENE_Y,  READ_LETTER_CUTSCENE_Y,
                 WATERING_CUTSCENE_Y, ERASURE_CUTSCENE_Y, FINAL_CUTSCENE_Y};
    // The bars hold on to these listeners, so each one keeps a Ref and checks it on every call
    // instead of using a bare this.
    engine::Ref<Story05Controller> self = this;
    if (auto* bar = doorbellProgressBar.get())
        bar->maximumEvent.addListener([self](float value) {
            if (auto* s = self.get()) s->OnDoorbellMax(value);
        });
    if (auto* bar = wateringProgressBar.get())
        bar->maximumEvent.addListener([self](float value) {
            if (auto* s = self.get()) s->OnWateringMax(value);
        });
}

void Story05Controller::Update() {
    Dear31ErasureDemo* demo = dear31ErasureDemo.get();
    engine::ui::ScratchCard* card = demo ? demo->cardManager.get() : nullptr;
    if (!card) return;
    // The margin is strict: with the photo at 1765, a page at 1764.5 opens the card and one at
    // 1764 does not. Once the flag is set the card stops taking input, however much is left to
    // rub.
    const bool atPhoto =
        !isErasureCutsceneComplete && std::abs(pageY() - ERASURE_CUTSCENE_Y) < 1 && !pullingBack();
    card->setInteractable(atPhoto);
}

// The callbacks of the letter and ellipsis tweens hold a bare this, so those tweens must be killed
// before the controller goes.
void Story05Controller::OnDestroy() {
    letterMove_.kill();
    ellipsesMove_.kill();
    shadowWait_.kill();
    StoryController::OnDestroy();
}

void Story05Controller::remapRefs(const engine::RefRemap& map) {
    map.apply(doorbellSG);
    map.apply(doorbellProgressBar);
    map.apply(shadowGO);
    map.apply(letterCutsceneContentGO);
    map.apply(letterCutsceneCat1GO);
    map.apply(letterCutsceneCat2GO);
    map.apply(readLetterCutsceneCat1GO);
    map.apply(readLetterCutsceneCat2GO);
    map.apply(ellipsesMaskGO);
    map.apply(wateringProgressBar);
    map.apply(wateringSG);
    map.apply(dear31ErasureDemo);
    map.apply(finalCutsceneDialog1GO);
    map.apply(finalCutsceneDialog2GO);
}

bool Story05Controller::EnableDrag() {
    // The page waits for the doorbell where it starts: a drag is pulled straight back.
    if (holdAt(DOORBELL_CUTSCENE_Y, isDoorbellCutsceneComplete)) return false;
    if (holdAt(LETTER_CUTSCENE_Y, isLetterCutsceneComplete, [this] { LetterCutsceneCameraMove(); }))
        return false;
    if (holdAt(READ_LETTER_CUTSCENE_Y, isReadLetterCutsceneComplete, [this] { ReadLetterCutsceneAnimate(); }))
        return false;
    if (holdAt(WATERING_CUTSCENE_Y, isWateringCutsceneComplete)) return false;
    // The flag has to be worked out before the holdAt below reads it. It is recomputed only while
    // false, so once set it stays set. Progress of exactly 0.95 does not pass; it must be more.
    if (pageY() >= ERASURE_CUTSCENE_Y && !isErasureCutsceneComplete) {
        Dear31ErasureDemo* demo = dear31ErasureDemo.get();
        // Without a picture to rub (no set-up, or its template failed) the page lets the player on.
        isErasureCutsceneComplete = !demo || !demo->available() || demo->m_progress > kUncoveredToPass;
    }
    if (holdAt(ERASURE_CUTSCENE_Y, isErasureCutsceneComplete)) return false;
    // The page's end: it never passes the closing dialogue.
    if (pageY() >= FINAL_CUTSCENE_Y) {
        // The constant false means this stop is never completed. FinalCutsceneDialog only sets
        // active states, so running it again changes nothing.
        holdAt(FINAL_CUTSCENE_Y, false, [this] { FinalCutsceneDialog(); });
        return false;
    }
    return true;
}

void Story05Controller::OnDoorbellClick() {
    // shadowStarted_ covers the time between the full bar and the end of the shadow, when the
    // completion flag is still false.
    if (isDoorbellCutsceneComplete || shadowStarted_) return;
    engine::SkeletonAnimation* bell = doorbellSG.get();
    const char* swing = doorbellLeft ? "left" : "right";
    doorbellLeft = !doorbellLeft;
    engine::Ref<ProgressBarController> bar = doorbellProgressBar;
    // With a maximum of 90 each ring asks for 30 more, so three rings reach the top. Without a
    // playable swing the fill runs at once, and the bar can still be filled.
    auto fill = [bar] {
        if (auto* b = bar.get()) b->Increase(b->maximum / 3, kBarSeconds);
    };
    engine::TrackEntry ring = bell ? bell->SetAnimation(0, swing, false) : engine::TrackEntry{};
    if (ring.valid())
        ring.onComplete([fill](const engine::TrackEntry&) { fill(); });
    else
        fill();
}

void Story05Controller::OnDoorbellMax(float) {
    if (shadowStarted_) return;
    // Set before the shadow starts, because a repeated event would restart both the shadow and the
    // wait.
    shadowStarted_ = true;
    // Without a shadow the wait is 0 s but still goes through delayedCall, so completion takes the
    // same path.
    float seconds = 0;
    if (auto* shadow = shadowGO.get()) {
        shadow->gameObject().SetActive(true);
        shadow->Restart(true);
        seconds = shadow->duration();
    }
    engine::Ref<Story05Controller> self = this;
    shadowWait_ = engine::TweenManager::of(engine()).delayedCall(seconds, [self] {
        if (auto* s = self.get()) s->DoorbellCutsceneFinish();
    });
}

void Story05Controller::DoorbellCutsceneFinish() {
    isDoorbellCutsceneComplete = true;
}

void Story05Controller::LetterCutsceneCameraMove() {
    engine::GameObject* content = letterCutsceneContentGO.get();
    // The cats change together with the flag, once the letter has arrived;
    // ReadLetterCutsceneAnimate changes its cats at the start instead.
    auto done = [this] {
        show(letterCutsceneCat1GO, false);
        show(letterCutsceneCat2GO, true);
        isLetterCutsceneComplete = true;
    };
    if (!content) {
        done();
        return;
    }
    letterMove_ = engine::TweenManager::of(engine())
                      .localMoveY(content->transform(), kLetterContentY, kSlideSeconds)
                      .onComplete(done);
}

void Story05Controller::ReadLetterCutsceneAnimate() {
    show(readLetterCutsceneCat1GO, false);
    show(readLetterCutsceneCat2GO, true);
    auto done = [this] { isReadLetterCutsceneComplete = true; };
    engine::GameObject* ellipses = ellipsesMaskGO.get();
    if (!ellipses) {
        done();
        return;
    }
    ellipsesMove_ = engine::TweenManager::of(engine())
                        .localMoveX(ellipses->transform(), kEllipsesX, kSlideSeconds)
                        .onComplete(done);
}

void Story05Controller::OnWateringClick() {
    if (!wateringButtonClickable || isWateringCutsceneComplete) return;
    wateringButtonClickable = false;
    engine::Ref<Story05Controller> self = this;
    auto poured = [self] {
        Story05Controller* s = self.get();
        if (!s) return;
        if (auto* bar = s->wateringProgressBar.get()) bar->Increase(bar->maximum / 3, kBarSeconds);
        if (auto* can = s->wateringSG.get()) can->SetAnimation(0, "01idle", true);
        // If the bar has already set off a bloom, the button stays closed here and bloomed opens
        // it again.
        if (!s->flowerChanging_) s->wateringButtonClickable = true;
    };
    engine::SkeletonAnimation* can = wateringSG.get();
    engine::TrackEntry pour = can ? can->SetAnimation(0, "watering", false) : engine::TrackEntry{};
    if (pour.valid())
        pour.onComplete([poured](const engine::TrackEntry&) { poured(); });
    else
        poured();
}

void Story05Controller::OnWateringMax(float) {
    if (flowerChanging_ || isWateringCutsceneComplete) return;
    flowerChanging_ = true;
    wateringButtonClickable = false;
    static constexpr std::array<const char*, 3> kBlooms{"01change", "02change", "03change"};
    // Copied so that the animation chosen below and the test in bloomed speak of the same flower.
    const int32_t flower = wateringFlowerNo;
    engine::Ref<Story05Controller> self = this;
    auto bloomed = [self, flower] {
        Story05Controller* s = self.get();
        if (!s) return;
        s->flowerChanging_ = false;
        // Flowers 0 and 1 fall through to the reset and the count goes up; flower 2 meets 2 >= 2
        // and completes the panel, leaving the button closed and the bar full.
        if (flower >= int32_t(kBlooms.size()) - 1) {
            s->isWateringCutsceneComplete = true;
            return;
        }
        if (auto* bar = s->wateringProgressBar.get()) {
            bar->current = 0;
            bar->changeTo = 0;
        }
        ++s->wateringFlowerNo;
        if (auto* can = s->wateringSG.get()) can->SetAnimation(0, "01idle", true);
        s->wateringButtonClickable = true;
    };
    engine::SkeletonAnimation* can = wateringSG.get();
    // The clamp keeps the index inside the table: a flower number of -1 would play the first bloom
    // and 5 the last.
    const char* bloom = kBlooms[size_t(std::clamp(flower, 0, int32_t(kBlooms.size()) - 1))];
    engine::TrackEntry change = can ? can->SetAnimation(0, bloom, false) : engine::TrackEntry{};
    if (change.valid())
        change.onComplete([bloomed](const engine::TrackEntry&) { bloomed(); });
    else
        bloomed();
}

void Story05Controller::FinalCutsceneDialog() {
    show(finalCutsceneDialog1GO, false);
    show(finalCutsceneDialog2GO, true);
}

} // namespace game

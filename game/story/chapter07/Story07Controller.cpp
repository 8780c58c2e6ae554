/*
 * Runs a page driven by buttons as chains of callbacks, where each fade, animation or page move
 * starts the next when it ends. The message buttons share one route: reveal fades a bubble in,
 * walk takes the page through a list of stops, and an optional last step follows. The transition
 * button uses the mask to cover changes of the sleeper's animation. Fades are kept in fades_ so
 * that OnDestroy can kill them, since their callbacks use the controller. A missing mask or bubble
 * only skips its fade; the chain goes on.
 */
#include "game/story/chapter07/Story07Controller.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

namespace {
constexpr float kMessageFadeSeconds = 0.5f;
constexpr float kMaskDelaySeconds = 0.2f;
constexpr float kStepSeconds = 1.0f;
} // namespace

void Story07Controller::remapRefs(const engine::RefRemap& map) {
    StoryController::remapRefs(map);
    map.apply(sg0);
    map.apply(sg1);
    map.apply(innerMask);
    for (auto& m : msg)
        map.apply(m);
}

void Story07Controller::OnDestroy() {
    for (auto& t : fades_)
        t.kill();
    StoryController::OnDestroy();
}

void Story07Controller::fadeMask(float alpha, std::function<void()> then) {
    engine::ui::CanvasGroup* mask = innerMask.get();
    // Callers put the rest of their chain in then, so without a mask it must run here, before
    // fadeMask returns.
    if (!mask) {
        if (then) then();
        return;
    }
    fades_.push_back(engine::TweenManager::of(engine())
                         .fade(*mask, alpha, innerMaskFadeDuration)
                         .onComplete([then = std::move(then)] {
                             if (then) then();
                         }));
}

void Story07Controller::DelayFade() {
    engine::ui::CanvasGroup* mask = innerMask.get();
    if (!mask) return;
    fades_.push_back(
        engine::TweenManager::of(engine()).fade(*mask, 0, innerMaskFadeDuration).setDelay(kMaskDelaySeconds));
}

void Story07Controller::OnTrasition1Clicked(engine::GameObject& button) {
    // Hidden first, so that a second click cannot start another chain beside this one.
    button.SetActive(false);
    fadeMask(1, [this] {
        engine::SkeletonAnimation* dreamer = sg0.get();
        auto dreaming = [this] {
            fadeMask(1, [this] {
                // The loop is switched while the mask is fully in, which hides the jump between
                // animations; the page begins to move while the mask is still clearing.
                if (auto* d = sg0.get()) d->SetAnimation(0, "03", true);
                DelayFade();
                movePageTo(Y_02_00, 2, [this] { movePageTo(Y_02_01, kStepSeconds); });
            });
        };
        // With no figure the mask stays up until dreaming calls DelayFade itself.
        if (!dreamer) {
            dreaming();
            return;
        }
        engine::TrackEntry asleep = dreamer->SetAnimation(0, "02", false);
        DelayFade();
        engine::Ref<Story07Controller> self = this; // the figure may outlive the page
        if (asleep.valid())
            asleep.onComplete([self, dreaming](const engine::TrackEntry&) {
                if (self.get()) dreaming();
            });
        else
            dreaming(); // a figure without "02" still lets the chapter go on
    });
}

// The index is not checked and must lie in 0..7. For reveal(2, {Y_02_03, Y_02_04}) the fade takes
// 0.5 s and the two moves 1 s each, 2.5 s in all.
void Story07Controller::reveal(int index, std::vector<float> stops, std::function<void()> then) {
    auto go = [this, stops = std::move(stops), then = std::move(then)]() mutable {
        walk(std::move(stops), 0, std::move(then));
    };
    engine::ui::CanvasGroup* bubble = msg[size_t(index)].get();
    if (!bubble) {
        go();
        return;
    }
    fades_.push_back(
        engine::TweenManager::of(engine()).fade(*bubble, 1, kMessageFadeSeconds).onComplete(std::move(go)));
}

void Story07Controller::walk(std::vector<float> stops, size_t next, std::function<void()> then) {
    if (next >= stops.size()) {
        if (then) then();
        return;
    }
    // Read before the call, because the lambda's capture moves stops away and the order in which
    // arguments are evaluated is not fixed.
    const float y = stops[next];
    movePageTo(y, kStepSeconds, [this, stops = std::move(stops), next, then = std::move(then)]() mutable {
        walk(std::move(stops), next + 1, std::move(then));
    });
}

void Story07Controller::OnMsg1ButtonClicked(engine::GameObject& button) {
    button.SetActive(false);
    reveal(1, {Y_02_02});
}

void Story07Controller::OnMsg2ButtonClicked(engine::GameObject& button) {
    button.SetActive(false);
    reveal(2, {Y_02_03, Y_02_04});
}

void Story07Controller::OnMsg4ButtonClicked(engine::GameObject& button) {
    button.SetActive(false);
    reveal(4, {Y_02_05});
}

void Story07Controller::OnMsg5ButtonClicked(engine::GameObject& button) {
    button.SetActive(false);
    // walk runs with next at 0, 1 and 2 for the three stops; at 3 it calls this last step, so the
    // figure changes only after the page has reached Y_03.
    reveal(5, {Y_02_06, Y_02_07, Y_03}, [this] {
        engine::SkeletonAnimation* girl = sg1.get();
        if (!girl) return;
        engine::TrackEntry gone = girl->SetAnimation(0, "disappear", false);
        engine::Ref<engine::SkeletonAnimation> figure = girl;
        auto awake = [figure] {
            if (auto* f = figure.get()) f->SetAnimation(0, "eye", true);
        };
        if (gone.valid())
            gone.onComplete([awake](const engine::TrackEntry&) { awake(); });
        else
            awake();
    });
}

} // namespace game

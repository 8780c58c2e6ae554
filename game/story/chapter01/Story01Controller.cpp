/*
 * Runs chapter 1's page as a row of stops with small games between them. EnableDrag asks the stops
 * in page order and refuses the drag at the first that still holds. The games advance elsewhere,
 * in Update, in pointer handlers and in tween callbacks, and report back through the completion
 * flags the stops read. The ear game is a chain: a flight lands and enables taps, a tap on the
 * correct ear fills the bar, and the bar's new value picks the next flight. Opening the eyes and
 * dragging a flower are polled per frame; their handlers just start or stop them.
 */
#include "game/story/chapter01/Story01Controller.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TweenManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/story/chapter01/Eyelids.h"
#include "game/story/chapter01/FlowerDragSource.h"
#include "game/widgets/ProgressBarController.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::GameObject;
using engine::Vec3;

namespace {
// Six correct taps fill the bar (120 / 20). afterEarTap tests for exactly 60 and exactly 120, so
// the step has to divide both evenly; with a step of 50 the bar would pass 60 without ever
// equalling it.
constexpr float kEarMaximum = 120;
constexpr float kEarStep = 20;

// Curve k sampled at t = 0, s, 2s, ... while t < 1, t accumulated in single precision.
std::vector<Vec3> sample(const engine::Spline& spline, float step) {
    std::vector<Vec3> points;
    if (spline.points().empty()) return points;
    // A step of 0.1 gives 10 points, from t = 0 to about 0.9; the curve's own end at t = 1 is not
    // among them. The step must be above 0 or the loop would not end.
    for (float t = 0; t < 1; t += step)
        points.push_back(spline.evaluate(t));
    return points;
}

// A null object, or one without an AudioSource, is silently skipped, so callers can pass optional
// references unchecked.
void playSound(GameObject* o) {
    if (!o) return;
    if (auto* sound = o->getComponent<engine::AudioSource>()) sound->PlayOneShot(sound->clip());
}
} // namespace

void Story01Controller::Awake() {
    StoryController::Awake();
    dragableY = {EARS_CUTSCENE_Y, EYES_CUTSCENE_Y, OPEN_EYE_CUTSCENE_Y, PICK_FLOWERS_CUTSCENE_Y,
                 FINAL_CUTSCENE_Y};
    InitButterflyPaths();
    if (auto* bar = earsProgressBar.get()) bar->maximum = kEarMaximum;
    // Looked up only when no image was assigned beforehand; the eyelids below follow the same
    // rule.
    if (GameObject* back = openEyesBackgroundGO.get(); back && !openEyesBackgroundImage.get())
        openEyesBackgroundImage = back->getComponent<engine::ui::Image>();
    if (GameObject* lids = eyelidsGO.get(); lids && !eyelidsMaterial.get())
        eyelidsMaterial = lids->getComponent<Eyelids>();
}

void Story01Controller::InitButterflyPaths() {
    butterflyPath_1 = sample(butterflySpline_1, 0.1f);
    butterflyPath_2 = sample(butterflySpline_2, 0.05f);
    butterflyPath_3 = sample(butterflySpline_3, 0.1f);
    butterflyPath_4 = sample(butterflySpline_4, 0.1f);
    butterflyPath_5 = sample(butterflySpline_5, 0.05f);
}

// The order matters: the first stop that holds ends the chain, so the later checks, and the
// arrival actions passed with them, are not run.
bool Story01Controller::EnableDrag() {
    if (DragEarsComplete()) return false;
    if (EyesComplete()) return false;
    if (OpenEyesComplete()) return false;
    if (PickFlowersComplete()) return false;
    if (FinalCutscene()) return false;
    return true;
}

// The checkpoint checks: each is true when it holds the page.
bool Story01Controller::DragEarsComplete() {
    // Arrival only raises a flag; Update starts the first flight from it.
    return holdAt(EARS_CUTSCENE_Y, earsCutsceneComplete, [this] { earCutsceneTrigger = true; });
}

bool Story01Controller::EyesComplete() {
    // This stop needs no player: arriving swaps the shut eye for the open one and sets the
    // completion flag in the same callback.
    return holdAt(EYES_CUTSCENE_Y, eyesCutsceneComplete, [this] {
        if (GameObject* shut = eyeCloseGO.get()) shut->SetActive(false);
        if (GameObject* open = eyeOpenGO.get()) {
            open->SetActive(true);
            playSound(open);
        }
        eyesCutsceneComplete = true;
    });
}

bool Story01Controller::OpenEyesComplete() {
    // No arrival action here: updateOpenEyes sets the flag once the button has been held long
    // enough.
    return holdAt(OPEN_EYE_CUTSCENE_Y, openEyeCutsceneComplete);
}

bool Story01Controller::PickFlowersComplete() {
    return holdAt(PICK_FLOWERS_CUTSCENE_Y, pickFlowersCutsceneComplete);
}

bool Story01Controller::FinalCutscene() {
    // The constant false means this stop has no way of being completed.
    return holdAt(FINAL_CUTSCENE_Y, false);
}

void Story01Controller::Update() {
    // earCutSceneStart is a latch: the trigger flag stays set, and without the latch a new flight
    // would begin on every frame.
    if (earCutsceneTrigger && !earCutSceneStart) {
        earCutSceneStart = true;
        fly(butterflyPath_1, 1, [this] {
            isButterflyLandOnLeft = true;
            earClickEnable = true;
        });
    }
    // The call that completes the game still draws the fully open state before returning, so the
    // picture is right when the calls stop.
    if (!openEyeCutsceneComplete) updateOpenEyes(time().unscaledDeltaTime);
    if (isDraggingFlower) updateDraggedFlower();
}

// --- the ear game

void Story01Controller::fly(const std::vector<Vec3>& path, float seconds, std::function<void()> then) {
    auto* butterfly = butterflySG.get();
    // With nothing to move or no path, the follow-up runs at once, so the chain of flights goes on
    // instead of stalling.
    if (!butterfly || path.empty()) {
        if (then) then();
        return;
    }
    engine::Transform* t = &butterfly->transform();
    t->setLocalPosition(path.front());
    // The setter runs on later frames, so it keeps its own shared copy of the points rather than a
    // reference to the caller's vector.
    auto points = std::make_shared<std::vector<Vec3>>(path);
    // Straight segments between the samples, at an even pace through them.
    engine::TweenManager::of(engine())
        .to<float>([] { return 0.0f; },
                   [t, points](float f) {
                       const auto& p = *points;
                       if (p.size() < 2) return;
                       // With 10 points and f = 0.5, at is 4.5: segment 4, halfway to point 5. At
                       // f = 1, at is 9, but i is capped at 8 and u becomes 1, which lands on the
                       // last point without reading past it.
                       float at = std::clamp(f, 0.0f, 1.0f) * float(p.size() - 1);
                       size_t i = std::min(size_t(at), p.size() - 2);
                       float u = at - float(i);
                       t->setLocalPosition(p[i] + (p[i + 1] - p[i]) * u);
                   },
                   1, seconds)
        .setEase(engine::Ease::Linear)
        .setUpdate(true)
        .setTarget(&butterfly->gameObject())
        .onComplete([then = std::move(then)] {
            if (then) then();
        });
}

// The ear's animation and sound play for either ear; only the one the butterfly sits on earns a
// step. A trigger with any name other than "Left" counts as the right ear.
void Story01Controller::OnEarClick(GameObject& trigger) {
    if (!earClickEnable) return;
    isEarTriggerLeft = trigger.name() == "Left";
    if (auto* ears = catEarsSG.get()) ears->SetAnimation(0, isEarTriggerLeft ? "left" : "right", false);
    playSound(&trigger);
    if (isEarTriggerLeft != isButterflyLandOnLeft) return;
    // Taps stay off until the bar has finished filling; afterEarTap, or the landing of the flight
    // it starts, turns them on again.
    earClickEnable = false;
    auto* bar = earsProgressBar.get();
    if (!bar) return;
    bar->Increase(kEarStep, 1).OnIncreaseComplete([this] { afterEarTap(); });
}

// From an empty bar the values run 20, 40, 60, 80, 100, 120. At 60 the butterfly changes ears in
// two flights, at 120 it leaves in two flights and the game is done; any other value just allows
// the next tap.
void Story01Controller::afterEarTap() {
    auto* bar = earsProgressBar.get();
    float value = bar ? bar->current : 0;
    if (value == bar->maximum / 2) {
        fly(butterflyPath_2, 2, [this] {
            // The sign of the x scale mirrors the butterfly between two flights; its y scale is
            // kept.
            if (auto* b = butterflySG.get()) b->setScale(1, b->scaleY());
            fly(butterflyPath_3, 1, [this] {
                isButterflyLandOnLeft = false;
                earClickEnable = true;
            });
        });
    } else if (value == bar->maximum) {
        fly(butterflyPath_4, 1, [this] {
            if (auto* b = butterflySG.get()) b->setScale(-1, b->scaleY());
            fly(butterflyPath_5, 2, [this] { earsCutsceneComplete = true; });
        });
    } else {
        earClickEnable = true;
    }
}

// --- opening the eyes

void Story01Controller::OnOpenEyePointerDown() {
    holdOpenEyesButton = true;
}

void Story01Controller::OnOpenEyePointerUp() {
    holdOpenEyesButton = false;
}

// Holding adds time and letting go takes it away at the same rate, down to 0, so a short release
// costs progress without resetting it.
void Story01Controller::updateOpenEyes(float dt) {
    if (holdOpenEyesButton) {
        holdOpenEyesTime += dt;
        if (holdOpenEyesTime >= openEyesThreshold) {
            openEyeCutsceneComplete = true;
            playSound(openEyesBackgroundGO.get());
            if (GameObject* button = openEyesButtonGO.get()) button->SetActive(false);
        }
    } else if (holdOpenEyesTime >= 0) {
        holdOpenEyesTime = std::max(0.0f, holdOpenEyesTime - dt);
    }
    // With a threshold of 1, a hold of 0.25 opens the lids to 0.25 and gives the background an
    // alpha of 0.625. The cap at 1 absorbs the last frame's overshoot, and a threshold of 0 or
    // less counts as fully open, avoiding the division.
    float shown = openEyesThreshold > 0 ? std::min(1.0f, holdOpenEyesTime / openEyesThreshold) : 1.0f;
    if (auto* back = openEyesBackgroundImage.get()) back->setColor({1, 1, 1, shown * 0.5f + 0.5f});
    if (auto* lids = eyelidsMaterial.get()) lids->SetFloat("_RadiusY", shown);
}

// --- picking flowers

void Story01Controller::OnFlowerBeginDrag(GameObject& flower) {
    // One flower at a time, and none once the three anchors are filled, so a finished arrangement
    // can't be changed.
    if (isDraggingFlower || pickFlowersCutsceneComplete) return;
    GameObject* page = &gameObject();
    GameObject* copy = gameObject().scene()->Instantiate(flower, page);
    if (!copy) return;
    // The copy loses its drag source, so it cannot start a drag of its own.
    if (auto* source = copy->getComponent<FlowerDragSource>()) engine::Destroy(source);
    copy->setName("DraggedFlower");
    engine::Vec2 at = input().pointerPosition();
    copy->transform().setPosition({at.x, at.y, 0});
    draggingFlower = copy;
    isDraggingFlower = true;
}

// Follows the pointer until it is released, then offers the flower to the anchors in order. The
// first in range takes it, even if a later one is nearer; a flower nobody takes is destroyed.
void Story01Controller::updateDraggedFlower() {
    GameObject* copy = draggingFlower.get();
    if (!copy) {
        isDraggingFlower = false;
        return;
    }
    engine::Vec2 at = input().pointerPosition();
    copy->transform().setPosition({at.x, at.y, 0});
    if (input().pointerHeld() && !input().pointerUp()) return;
    isDraggingFlower = false;
    if (!DropFlower(flowerAnchor_1.get(), flowerAnchor_1_1.get()) &&
        !DropFlower(flowerAnchor_2.get(), flowerAnchor_2_1.get()) &&
        !DropFlower(flowerAnchor_3.get(), flowerAnchor_3_1.get()))
        engine::Destroy(copy);
    // Cleared only now because DropFlower reads the flower from this field.
    draggingFlower = nullptr;
    auto holds = [](const engine::Ref<GameObject>& anchor) {
        GameObject* a = anchor.get();
        if (!a) return false;
        // A flower just replaced may still be listed as a child, so those being destroyed don't
        // count. A missing anchor counts as empty.
        for (GameObject* child : a->children())
            if (!child->isDestroying()) return true;
        return false;
    };
    pickFlowersCutsceneComplete = holds(flowerAnchor_1) && holds(flowerAnchor_2) && holds(flowerAnchor_3);
}

// Returns false, leaving the flower untouched, when the anchor is missing or too far. The limit
// itself is still in range: an offset of 18 by 24 is a distance of exactly 30 and is accepted.
bool Story01Controller::DropFlower(GameObject* anchor, GameObject* pairedAnchor) {
    GameObject* copy = draggingFlower.get();
    if (!anchor || !copy) return false;
    Vec3 a = anchor->transform().position(), c = copy->transform().position();
    float dx = a.x - c.x, dy = a.y - c.y;
    if (std::sqrt(dx * dx + dy * dy) > flowerDropDistance) return false;
    // An anchor keeps one flower: the new one replaces what was there.
    for (GameObject* old : anchor->children())
        if (old != copy) engine::Destroy(old);
    copy->setParent(anchor, false);
    copy->transform().setLocalPosition({0, 0, 0});
    playSound(copy);
    // The paired anchor shows a second copy of the same flower, so it is emptied and refilled
    // along with the first.
    if (pairedAnchor) {
        for (GameObject* old : pairedAnchor->children())
            engine::Destroy(old);
        if (GameObject* shown = gameObject().scene()->Instantiate(*copy, pairedAnchor))
            shown->transform().setLocalPosition({0, 0, 0});
    }
    return true;
}

} // namespace game

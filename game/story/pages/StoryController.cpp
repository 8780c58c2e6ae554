/*
 * Holds a page at unfinished checkpoints and moves it with tweens. The derived EnableDrag calls
 * holdAt, which records the stop and starts a pull-back; isHeld runs the same gate as a mere
 * question. Both tweens drive the same local y, so a transition under way takes precedence over a
 * pull-back.
 */
#include "game/story/pages/StoryController.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace game {

void StoryController::Awake() {
    rectTransform = &engine::ui::rectTransformOf(gameObject());
}

void StoryController::OnDestroy() {
    pullBack_.kill();
    autoMove_.kill();
}

bool StoryController::evaluateGate() {
    heldAt_.reset();
    return EnableDrag();
}

// While probing_ is set, holdAt answers before it records or moves anything; restoring heldAt_
// keeps the last real gate answer.
bool StoryController::isHeld() {
    std::optional<float> last = heldAt_;
    probing_ = true;
    bool free = EnableDrag();
    probing_ = false;
    heldAt_ = last;
    return !free;
}

float StoryController::pageY() const {
    return transform().localPosition().y;
}

void StoryController::setPageY(float y) {
    pullBack_.kill();
    engine::Vec3 p = transform().localPosition();
    p.y = y;
    transform().setLocalPosition(p);
}

// Exact comparison works because the stored value is the very y given to holdAt; checkpoints
// sharing a y would share one start action.
bool StoryController::startActionRan(float y) const {
    return std::find(startedAt_.begin(), startedAt_.end(), y) != startedAt_.end();
}

bool StoryController::holdAt(float y, bool complete, std::function<void()> startAction) {
    // With an unfinished checkpoint at -5800, a page at -5650 is held and one at -5900 is not.
    if (complete || pageY() < y) return false;
    if (probing_) return true;
    heldAt_ = y;
    // A transition moving the page keeps it; the checkpoint is asked again when it has arrived.
    if (autoMove_.isPlaying()) return true;
    pullBack_.kill();
    pullBack_ = engine::TweenManager::of(engine())
                    .localMoveY(transform(), y, kPullBackSeconds)
                    .setSnapping(true)
                    .setUpdate(true)
                    .onComplete([this, y, action = std::move(startAction)] {
                        if (!action || startActionRan(y)) return;
                        // Marked before the action runs, so the action cannot be started again if
                        // it leads back to this checkpoint.
                        startedAt_.push_back(y);
                        action();
                    });
    return true;
}

engine::Tween StoryController::movePageTo(float y, float seconds, std::function<void()> then, bool byItself) {
    pullBack_.kill();
    autoMove_.kill();
    engine::Tween move = engine::TweenManager::of(engine())
                             .localMoveY(transform(), y, seconds)
                             .setSnapping(true)
                             .setUpdate(true)
                             .onComplete([then = std::move(then)] {
                                 if (then) then();
                             });
    // Only a transition is stored, as holdAt and movingByItself consult autoMove_; a plain move is
    // known through the returned tween alone.
    if (byItself) autoMove_ = move;
    return move;
}

} // namespace game

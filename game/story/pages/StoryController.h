// The base of the long comic pages the player drags upward, panel by panel (the introductory
// story and the chapters). The page is an interface rectangle whose local y is the reading
// position: it starts low and grows as the player reads on.
//
// A page stops at checkpoints until the panel's little game is done. A derived page implements
// the gate EnableDrag(), which walks its checkpoints in order with holdAt() and returns true
// only when none holds the page:
//
//   bool EnableDrag() override {
//       if (holdAt(Y_02, lightsDone)) return false;             // pulled back to Y_02
//       if (holdAt(Y_08, messagesDone, [this] { ring(); })) return false;
//       return true;
//   }
//
// A checkpoint at y holds the page while the page's y is at or above y and its flag is false:
// the page moves back to y over kPullBackSeconds (snapping to whole units) and, the first time
// such a move arrives, the checkpoint's start action runs (once per checkpoint: a later pull-back
// to the same place only moves the page). Every gate call restarts the move from where the page
// is, so a finger held past a stop is followed and the page settles once it lets go.
//
// A page that moves by itself (a transition: movePageTo with byItself) ignores the player's
// drags until it arrives; the gate is not asked in the meantime.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine::ui {
class RectTransform;
}

namespace game {

class StoryController : public engine::Component {
public:
    static constexpr float kPullBackSeconds = 1.0f;

    // The page's own rectangle, found when the component wakes; its local y is the reading position.
    engine::Ref<engine::ui::RectTransform> rectTransform;
    // The page's positions (checkpoints and panels), filled by each story when it wakes.
    std::vector<float> dragableY;

    // The page gate: true when no checkpoint holds the page. Called whenever the player has
    // moved the page (StoryPageDrag does it) and by the page itself after a transition.
    virtual bool EnableDrag() = 0;

    // Asks the gate afresh: forgets where it held the page last time, then calls EnableDrag.
    bool evaluateGate();

    // Whether a checkpoint would hold the page where it stands now. Asks the gate without moving
    // the page or running any start action.
    bool isHeld();

    // The page's reading position (its local y).
    float pageY() const;
    // Puts the page at `y` at once (a drag, a test), stopping any pull-back under way.
    void setPageY(float y);
    // The checkpoint the last gate call held the page at; nothing when the page was free.
    std::optional<float> heldAt() const { return heldAt_; }
    // The page is moving by itself (a transition) and takes no drags.
    bool movingByItself() const { return autoMove_.isPlaying(); }
    // A pull-back to a checkpoint is under way.
    bool pullingBack() const { return pullBack_.isPlaying(); }

    void Awake() override;
    void OnDestroy() override;

protected:
    // One checkpoint of the gate (see the header comment). True when it holds the page.
    bool holdAt(float y, bool complete, std::function<void()> startAction = {});
    // Moves the page to `y` over `seconds` (snapping), then runs `then`. With `byItself` the
    // player's drags wait until it arrives (a transition); otherwise it is a plain move.
    engine::Tween movePageTo(float y, float seconds, std::function<void()> then = {}, bool byItself = true);
    // Whether the start action of the checkpoint at `y` has run.
    bool startActionRan(float y) const;

private:
    std::optional<float> heldAt_;
    bool probing_ = false;
    std::vector<float> startedAt_;
    engine::Tween pullBack_;
    engine::Tween autoMove_;
};

} // namespace game

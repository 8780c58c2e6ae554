// Handles to running tweens and sequences, created by TweenManager. A handle is a small
// value: copy it freely, keep it as a member. It stays safe after its tween ended: a killed
// or completed tween reads as inactive and every call on it does nothing.
//
//   tweens.localMoveX(page, -460, 5).setEase(Ease::InOutQuad).setSnapping(true)
//         .onComplete([this] { transitionComplete_ = true; });
//
// Timeline of one tween: [delay][loop 1][loop 2]...; onStart runs when the delay has passed
// (the start value is read then, not when the tween is created), onUpdate after every step,
// onStepComplete at the end of each loop, onComplete once at the very end, onKill when the
// tween goes away for any reason but the death of its target (then no callback runs, since
// the callbacks usually reach into the dead object).
//
// Tweens nested in a sequence are driven by it: controlling them directly (kill, pause,
// complete) is refused with a warning; control the sequence instead.
#pragma once

#include "engine/anim/Easing.h"

#include <functional>
#include <memory>

namespace engine {

class Object;
class TweenManager;

namespace detail {
struct TweenCore;
struct SequenceCore;
} // namespace detail

enum class LoopType {
    Restart,     // each loop starts again from the start value
    Yoyo,        // every other loop plays backwards
    Incremental, // each loop continues from where the last ended (value tweens only)
};

class Tween {
public:
    Tween() = default; // an empty handle: inactive, every call a no-op

    // --- settings: chain them right after creating the tween
    Tween& setEase(Ease ease);
    // `loops` < 0 loops forever; 0 is taken as 1. Infinite loops inside a sequence become 1.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    Tween& setDelay(float seconds);
    // Rounds every value the tween writes to whole numbers (pixel-exact interface moves).
    Tween& setSnapping(bool snapping = true);
    // Unscaled tweens run on real time and keep moving under time scale 0 (modal panels).
    Tween& setUpdate(bool unscaled);
    // The end value is read as an offset from the start value.
    Tween& setRelative(bool relative = true);
    // With auto-kill off a completed tween stays alive (restart() replays it) until killed.
    Tween& setAutoKill(bool autoKill);
    // Multiplies the time this tween sees (2 = twice as fast).
    Tween& setTimeScale(float scale);
    // The object the tween belongs to: killTweensOf finds it by this, and the tween dies
    // quietly when the object is destroyed. Transform and fade tweens set it themselves.
    Tween& setTarget(const Object* target);

    Tween& onStart(std::function<void()> fn);
    Tween& onUpdate(std::function<void()> fn);
    Tween& onStepComplete(std::function<void()> fn);
    Tween& onComplete(std::function<void()> fn);
    Tween& onKill(std::function<void()> fn);

    // --- control
    void play();
    void pause();
    void togglePause();
    // Removes the tween. With `complete`, it first jumps to its end value and runs onComplete.
    void kill(bool complete = false);
    // Jumps to the end (the end of the current loop for infinite loops) and completes.
    void complete();
    // Back to the start value and playing again from the beginning (delay included).
    void restart();
    // Back to the start value, paused.
    void rewind();

    // --- state
    bool isActive() const;  // not killed (a completed tween with auto-kill off is active)
    bool isPlaying() const; // active, not paused, not complete
    bool isComplete() const;
    bool isNested() const; // part of a sequence
    float delay() const;
    float duration(bool includeLoops = false) const; // -1 with loops forever and includeLoops
    float elapsed() const;                           // seconds since start, delay included
    int completedLoops() const;
    explicit operator bool() const { return isActive(); }
    bool operator==(const Tween& other) const { return core_ == other.core_; }

protected:
    friend class TweenManager;
    friend class Sequence;
    explicit Tween(std::shared_ptr<detail::TweenCore> core)
        : core_(std::move(core)) {}
    detail::TweenCore* controllable(const char* what) const;
    std::shared_ptr<detail::TweenCore> core_;
};

// A timeline of tweens, intervals and callbacks, itself a tween (loops, delay, ease of the
// whole timeline; Linear by default). Build it before its first frame: once it has started,
// adding to it is refused with a warning. A tween given to a sequence must be fresh (not yet
// started, not in another sequence); from then on the sequence drives it.
class Sequence : public Tween {
public:
    Sequence() = default;

    Sequence& append(const Tween& tween); // after everything so far
    Sequence& join(const Tween& tween);   // together with the last appended/inserted
    Sequence& insert(float atSeconds, const Tween& tween);
    Sequence& prepend(const Tween& tween); // before everything, shifting it later
    Sequence& appendInterval(float seconds);
    Sequence& prependInterval(float seconds);
    // Callbacks run when the timeline passes their time going forward (not on yoyo returns).
    Sequence& appendCallback(std::function<void()> fn);
    Sequence& insertCallback(float atSeconds, std::function<void()> fn);
    Sequence& prependCallback(std::function<void()> fn);

private:
    friend class TweenManager;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core)
        : Tween(std::move(core)) {}
    detail::SequenceCore* building(const char* what) const;
    bool adopt(const Tween& tween, const char* what);
};

} // namespace engine

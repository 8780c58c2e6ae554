// Moves its object along a path at constant speed over `duration` seconds (easing shapes
// the speed along the way; Linear by default). The path is a SplinePath component in the
// scene, or a spline in world space given directly.
//
//   Once      stops at the end and runs onComplete
//   Loop      jumps back to the start and goes on
//   PingPong  runs back and forth
//
// With playOnAwake it starts when the object wakes, placed at the path's start.
#pragma once

#include "engine/anim/AnimationModule.h"
#include "engine/anim/Easing.h"
#include "engine/anim/Spline.h"
#include "engine/anim/SplinePath.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>

namespace engine {

enum class PathLoopMode { Once, Loop, PingPong };

class PathAnimator final : public AnimatedComponent {
    ENGINE_COMPONENT(PathAnimator)
public:
    PathAnimator() = default;
    PathAnimator(const PathAnimator& other);

    void setPath(SplinePath* path);
    SplinePath* path() const { return path_.get(); }
    void setWorldSpline(Spline spline);

    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }
    PathLoopMode loopMode() const { return loopMode_; }
    void setLoopMode(PathLoopMode mode) { loopMode_ = mode; }
    Ease ease() const { return ease_; }
    void setEase(Ease ease) { ease_ = ease; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool unscaledTime() const { return unscaled_; }
    void setUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
    // Turns the object so its x axis follows the path's direction (plus `offsetDegrees`).
    void setAlignToPath(bool align, float offsetDegrees = 0) {
        align_ = align;
        alignOffset_ = offsetDegrees;
    }

    void Play();
    void Pause();
    // Back to the start of the path (placing the object there), playing if `autoplay`.
    void Restart(bool autoplay = true);
    bool isPlaying() const { return playing_; }
    float elapsedTime() const { return elapsed_; }
    // 0 at the path's start, 1 at its end (for PingPong: how far along, either way).
    float normalizedTime() const;
    void setNormalizedTime(float t);
    // Runs each time a Once animation reaches the end.
    void onComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }

    void animate(float scaledSeconds, float unscaledSeconds) override;

protected:
    void Awake() override;

private:
    const Spline* spline() const;
    void place();

    Ref<SplinePath> path_;
    std::optional<Spline> ownSpline_;
    float duration_ = 1;
    PathLoopMode loopMode_ = PathLoopMode::Once;
    Ease ease_ = Ease::Linear;
    bool playOnAwake_ = true;
    bool unscaled_ = false;
    bool align_ = false;
    float alignOffset_ = 0;
    bool playing_ = false;
    float elapsed_ = 0;
    std::function<void()> onComplete_;
};

} // namespace engine

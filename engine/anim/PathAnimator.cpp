/*
 * Advances a clock and places the object on a spline from it. animate adds the frame's time, wraps
 * or ends it by loop mode and calls place, which turns the clock into eased progress and then into
 * a distance along the spline. Restart and setNormalizedTime set the clock and place the object at
 * once, even while paused.
 */
#include "engine/anim/PathAnimator.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace engine {

// Copies the settings but not playing_ and elapsed_, so a copy begins stopped at time 0. A new
// setting must be added here by hand.
PathAnimator::PathAnimator(const PathAnimator& other)
    : AnimatedComponent(other)
    , path_(other.path_)
    , ownSpline_(other.ownSpline_)
    , duration_(other.duration_)
    , loopMode_(other.loopMode_)
    , ease_(other.ease_)
    , playOnAwake_(other.playOnAwake_)
    , unscaled_(other.unscaled_)
    , align_(other.align_)
    , alignOffset_(other.alignOffset_)
    , onComplete_(other.onComplete_) {}

// Each setter clears the other source, so the one set last is used.
void PathAnimator::setPath(SplinePath* path) {
    path_ = path;
    ownSpline_.reset();
}

void PathAnimator::setWorldSpline(Spline spline) {
    ownSpline_ = std::move(spline);
    path_.reset();
}

const Spline* PathAnimator::spline() const {
    if (ownSpline_) return &*ownSpline_;
    if (SplinePath* p = path_.get()) return &p->worldSpline();
    return nullptr;
}

void PathAnimator::Awake() {
    if (playOnAwake_) Restart(true);
}

// Goes on from the current time; after a finished Once run, use Restart to begin again.
void PathAnimator::Play() {
    playing_ = true;
}
void PathAnimator::Pause() {
    playing_ = false;
}

void PathAnimator::Restart(bool autoplay) {
    elapsed_ = 0;
    playing_ = autoplay;
    place();
}

float PathAnimator::normalizedTime() const {
    if (duration_ <= 0) return 1;
    float passes = elapsed_ / duration_;
    switch (loopMode_) {
    case PathLoopMode::Once:
        return std::min(passes, 1.0f);
    case PathLoopMode::Loop:
        return passes - std::floor(passes);
    // With duration 2 and elapsed 3, the phase is 1.5 and the result 0.5, on the way back.
    case PathLoopMode::PingPong: {
        float phase = std::fmod(passes, 2.0f);
        return phase <= 1 ? phase : 2 - phase;
    }
    }
    return 0;
}

// In Loop mode 1 wraps round to the start. PingPong always lands on the outward leg.
void PathAnimator::setNormalizedTime(float t) {
    elapsed_ = std::clamp(t, 0.0f, 1.0f) * duration_;
    place();
}

void PathAnimator::place() {
    const Spline* s = spline();
    if (!s || s->empty()) return;
    // Easing acts on progress before it becomes a distance, so Linear gives constant speed
    // whatever the spacing of the spline's points.
    float along = evaluateEase(ease_, normalizedTime());
    float distance = along * s->length();
    transform().setPosition(s->evaluateAtDistance(distance));
    if (align_) {
        Vec3 dir = s->tangentAtDistance(distance);
        // A zero direction has no angle, so the old rotation stays.
        if (dir.x != 0 || dir.y != 0)
            transform().setRotation(std::atan2(dir.y, dir.x) / kDegToRad + alignOffset_);
    }
}

void PathAnimator::animate(float scaledSeconds, float unscaledSeconds) {
    if (!playing_) return;
    if (!spline()) {
        playing_ = false;
        log().warning("PathAnimator on '" + gameObject().name() + "' has no path; it stops");
        return;
    }
    elapsed_ += unscaled_ ? unscaledSeconds : scaledSeconds;
    bool finished = loopMode_ == PathLoopMode::Once && elapsed_ >= duration_;
    // Wrapping keeps the clock small, so float steps don't lose precision in long runs. PingPong
    // repeats after both legs: with duration 2, 4.5 becomes 0.5.
    if (finished)
        elapsed_ = duration_;
    else if (loopMode_ != PathLoopMode::Once && duration_ > 0)
        elapsed_ = std::fmod(elapsed_, loopMode_ == PathLoopMode::PingPong ? 2 * duration_ : duration_);
    place();
    if (finished) {
        // Cleared before the callback, so a Restart called from it stays in force.
        playing_ = false;
        // Runs a copy, so the callback may replace onComplete_ meanwhile.
        if (auto fn = onComplete_) {
            try {
                fn();
            } catch (const std::exception& e) {
                log().exception("PathAnimator on '" + gameObject().name() + "': onComplete: " + e.what());
            }
        }
    }
}

} // namespace engine

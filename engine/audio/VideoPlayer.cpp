/*
 * Keeps a playback position in seconds and derives the frame to draw from it on request, so no
 * frame counter has to be kept in step. The component joins the AudioModule while enabled, and the
 * module's calls to advance move the position. Play, Pause and Stop only change flags and the
 * position.
 */
#include "engine/audio/VideoPlayer.h"

#include "engine/audio/AudioModule.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Lets currentFramePath return a reference even when there is no frame.
const std::string kNoFrame;
}

// Copies the clip and the settings but not the playback state or module_: the copy starts stopped
// at zero and joins the module in its own OnEnable.
VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Component(other)
    , clip_(other.clip_)
    , loop_(other.loop_)
    , playOnAwake_(other.playOnAwake_)
    , speed_(other.speed_)
    , unscaled_(other.unscaled_)
    , loopPointReached_(other.loopPointReached_) {}

void VideoPlayer::OnEnable() {
    if (auto* m = engine().findModule<AudioModule>()) {
        m->join(*this);
        module_ = m;
    } else {
        log().error("VideoPlayer on '" + gameObject().name() +
                    "' will not advance: the engine has no AudioModule (call engine::installAudio)");
    }
    if (playOnAwake_ && clip_) Play();
}

void VideoPlayer::OnDisable() {
    Stop();
    // module_ is already null if moduleGone ran first, and then there is nothing to leave.
    if (module_) module_->leave(*this);
    module_ = nullptr;
}

void VideoPlayer::setClip(std::shared_ptr<const VideoClip> clip) {
    clip_ = std::move(clip);
    time_ = 0;
    if (!clip_) playing_ = paused_ = false;
}

void VideoPlayer::Play() {
    if (!clip_) {
        if (gameObject().scene())
            log().warning("VideoPlayer on '" + gameObject().name() + "': Play without a clip");
        return;
    }
    // Playing again after a non-looping clip ended starts it over.
    if (!playing_ && clip_->length() > 0 && time_ >= clip_->length()) time_ = 0;
    playing_ = true;
    paused_ = false;
}

void VideoPlayer::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void VideoPlayer::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void VideoPlayer::setTime(double seconds) {
    double length = clip_ ? clip_->length() : 0;
    time_ = std::clamp(seconds, 0.0, length);
}

long VideoPlayer::frame() const {
    if (!clip_ || clip_->frames.empty()) return 0;
    long last = static_cast<long>(clip_->frames.size()) - 1;
    // The small addend keeps a position set by setFrame from rounding down to the frame before. At
    // the very end the index is one too high: 48 frames at 24 fps and 2.0 s give 48, clamped to
    // 47.
    return std::clamp(static_cast<long>(std::floor(time_ * clip_->fps + 1e-6)), 0L, last);
}

void VideoPlayer::setFrame(long index) {
    if (!clip_ || clip_->fps <= 0) return;
    setTime(static_cast<double>(std::max(index, 0L)) / clip_->fps);
}

const std::string& VideoPlayer::currentFramePath() const {
    if (!clip_ || clip_->frames.empty()) return kNoFrame;
    return clip_->frames[static_cast<size_t>(frame())];
}

void VideoPlayer::advance(float scaledSeconds, float unscaledSeconds) {
    if (!playing_ || !clip_) return;
    double length = clip_->length();
    if (length <= 0) return;
    time_ += static_cast<double>(unscaled_ ? unscaledSeconds : scaledSeconds) * speed_;
    if (time_ < length) return;
    if (loop_) {
        // Keeps the overshoot so loops stay in step: in a 2 s clip, 2.2 s becomes 0.2 s. A step
        // spanning several loops still runs the callback once.
        time_ = std::fmod(time_, length);
    } else {
        time_ = length;
        playing_ = false;
    }
    // Runs a copy, because the callback may replace loopPointReached_. The position and flags are
    // final by now, so it may also call Play or setClip.
    if (auto fn = loopPointReached_) {
        try {
            fn();
        } catch (const std::exception& e) {
            log().exception("VideoPlayer on '" + gameObject().name() + "': onLoopPointReached: " + e.what());
        }
    }
}

} // namespace engine

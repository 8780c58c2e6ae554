// Plays a VideoClip: the current frame advances with time (scaled by default, so videos
// hold under time scale 0; unscaled on request) at the clip's rate times playbackSpeed.
// The renderer draws currentFramePath(). At the end a looping player starts over, a
// non-looping one stops on its last frame; either way onLoopPointReached runs.
// With playOnAwake it starts whenever it becomes active and enabled; disabling it stops it
// (back to the first frame).
#pragma once

#include "engine/audio/VideoClip.h"
#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class AudioModule;

class VideoPlayer final : public Component {
    ENGINE_COMPONENT(VideoPlayer)
public:
    VideoPlayer() = default;
    explicit VideoPlayer(std::shared_ptr<const VideoClip> clip)
        : clip_(std::move(clip)) {}
    VideoPlayer(const VideoPlayer& other);

    const std::shared_ptr<const VideoClip>& clip() const { return clip_; }
    // A new clip starts from its first frame (playing on if it was playing).
    void setClip(std::shared_ptr<const VideoClip> clip);
    bool isLooping() const { return loop_; }
    void setLooping(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    float playbackSpeed() const { return speed_; }
    void setPlaybackSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }
    bool unscaledTime() const { return unscaled_; }
    void setUnscaledTime(bool unscaled) { unscaled_ = unscaled; }

    void Play();
    void Pause();
    void Stop(); // not playing, back to the first frame
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }

    double time() const { return time_; }
    void setTime(double seconds);
    long frame() const; // current frame index, 0-based
    void setFrame(long index);
    size_t frameCount() const { return clip_ ? clip_->frameCount() : 0; }
    // The sprite to draw now; empty without a clip.
    const std::string& currentFramePath() const;
    void onLoopPointReached(std::function<void()> fn) { loopPointReached_ = std::move(fn); }

    // --- called by the AudioModule once a frame
    void advance(float scaledSeconds, float unscaledSeconds);
    void moduleGone() { module_ = nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const VideoClip> clip_;
    bool loop_ = true;
    bool playOnAwake_ = true;
    float speed_ = 1;
    bool unscaled_ = false;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    std::function<void()> loopPointReached_;
    AudioModule* module_ = nullptr;
};

} // namespace engine

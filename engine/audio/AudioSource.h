// A sound source on an object: one main clip (Play, Stop, Pause, loop) plus any number of
// one-shots layered over it. The voice's loudness is volume x its group's volume x master,
// kept up to date while it plays. Group Sound is for effects; give background music
// AudioGroup::Music so the music volume setting applies to it.
//
// With playOnAwake the clip starts whenever the source becomes active and enabled.
// Disabling the source or its object, or destroying it, stops everything it plays.
// Without an AudioModule in the engine it stays silent and logs why once.
#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace engine {

class AudioModule;

class AudioSource final : public Component {
    ENGINE_COMPONENT(AudioSource)
public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<const AudioClip> clip)
        : clip_(std::move(clip)) {}
    AudioSource(const AudioSource& other);

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A new clip takes effect at the next Play.
    void setClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void setVolume(float volume); // clamped to 0..1, applied at once
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; } // takes effect at the next Play
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool mute() const { return mute_; }
    void setMute(bool mute);
    AudioGroup group() const { return group_; }
    void setGroup(AudioGroup group);

    // Starts the clip from its beginning (restarting it if it plays).
    void Play();
    void Stop(); // the clip and every one-shot
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever plays, at volume x volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    // The main clip is playing (not paused, not ended). One-shots do not count.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    float time() const; // seconds into the main clip
    size_t oneShotsPlaying() const;

    // --- called by the AudioModule
    void refreshVolume();
    void forgetEndedVoices();
    void moduleGone();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioModule* audio(const char* action);
    float finalVolume(float scale) const;
    void stopVoices();

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool mute_ = false;
    AudioGroup group_ = AudioGroup::Sound;
    bool paused_ = false;
    VoiceId main_ = 0;
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    std::vector<OneShot> oneShots_;
    AudioModule* module_ = nullptr; // set while joined
    bool reportedMissing_ = false;
};

} // namespace engine

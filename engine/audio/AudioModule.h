// Sound and video for the frame: owns the audio device, the volume settings (master,
// sound, music) and the clip cache; keeps every active AudioSource and VideoPlayer.
//   preUpdate   the device advances and sources forget voices that ended, so isPlaying
//               is current when the game's Update runs;
//   postUpdate  video players advance (like animation, after Update and coroutines).
// Sound runs on real time: time scale 0 does not pause it.
#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/EngineModule.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class AudioSource;
class VideoPlayer;

class AudioModule final : public EngineModule {
public:
    // Without a device, a NullAudioDevice.
    explicit AudioModule(std::unique_ptr<AudioDevice> device = nullptr);
    ~AudioModule() override;

    static AudioModule& of(Engine& engine); // asserts there is one (see installAudio)

    const char* moduleName() const override { return "audio"; }
    void preUpdate(Engine& engine) override;
    void postUpdate(Engine& engine) override;

    AudioDevice& device() { return *device_; }

    // Volumes 0..1 (clamped); changes reach every playing voice at once.
    float masterVolume() const { return master_; }
    void setMasterVolume(float volume);
    float groupVolume(AudioGroup group) const;
    void setGroupVolume(AudioGroup group, float volume);
    float finalVolume(AudioGroup group, float sourceVolume) const;

    // The clip at `path`, made once and shared; its length comes from the device.
    std::shared_ptr<const AudioClip> clip(const std::string& path);

    // --- for sources and players
    void join(AudioSource& source);
    void leave(AudioSource& source);
    void join(VideoPlayer& player);
    void leave(VideoPlayer& player);
    size_t sourceCount() const { return sources_.size(); }

private:
    void refreshAll();

    std::unique_ptr<AudioDevice> device_;
    float master_ = 1;
    float sound_ = 1;
    float music_ = 1;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
    std::vector<AudioSource*> sources_; // each leaves before it dies (OnDisable)
    std::vector<VideoPlayer*> players_;
};

// Adds the audio module to `engine` once (a NullAudioDevice when `device` is null).
AudioModule& installAudio(Engine& engine, std::unique_ptr<AudioDevice> device = nullptr);

} // namespace engine

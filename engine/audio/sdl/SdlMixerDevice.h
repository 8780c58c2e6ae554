// The SDL2_mixer audio device: sound effects as decoded chunks on mixer channels (many at
// once, each with its own volume), background music streamed as mixer music (one at a time:
// a new music voice replaces the one playing). Sounds are read through the storage seam
// (Resources: resource folders and bundles via PhysFS) the first time they play and kept.
//
// In headless runs and tests it opens SDL's dummy audio driver: everything plays, in real
// time, silently, so the same code runs with and without speakers. When no audio device can
// be opened at all it logs one line and plays nothing (play returns 0), like the null device.
//
// It does not: mix in 3D, fade, or decide what plays (engine/audio does).
#pragma once

#include "engine/audio/AudioDevice.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class Log;
class Resources;

struct SdlMixerOptions {
    Resources* resources = nullptr; // null: paths are plain files
    Log* log = nullptr;
    bool dummyDriver = false; // headless and tests: SDL's silent "dummy" driver
    int channels = 32;        // sound effects that may play at once
};

class SdlMixerDevice final : public AudioDevice {
public:
    explicit SdlMixerDevice(SdlMixerOptions options);
    ~SdlMixerDevice() override;
    SdlMixerDevice(const SdlMixerDevice&) = delete;
    SdlMixerDevice& operator=(const SdlMixerDevice&) = delete;

    // Whether the mixer opened (false: every play returns 0).
    bool isOpen() const { return open_; }

    const char* backendName() const override { return "sdl_mixer"; }
    VoiceId play(const VoiceRequest& request) override;
    void stop(VoiceId voice) override;
    void setPaused(VoiceId voice, bool paused) override;
    void setVolume(VoiceId voice, float volume) override;
    bool isAlive(VoiceId voice) const override;
    float position(VoiceId voice) const override;
    void update(float unscaledSeconds) override;
    std::optional<float> probeLength(const std::string& path) override;

private:
    struct Sound; // a decoded effect
    struct Music; // music bytes kept for streaming
    struct Voice {
        VoiceId id = 0;
        int channel = -1; // -1: the music voice
        float length = 0;
        bool loop = false;
        bool paused = false;
        float played = 0; // seconds since the start, pauses excluded
    };
    Sound* sound(const std::string& path);
    std::shared_ptr<Music> music(const std::string& path);
    std::optional<std::string> readBytes(const std::string& path, std::string* error) const;
    void logOnce(const std::string& path, const std::string& why);
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;

    SdlMixerOptions options_;
    bool open_ = false;
    int frequency_ = 0, outputChannels_ = 0;
    std::map<std::string, std::unique_ptr<Sound>> sounds_;
    std::map<std::string, std::shared_ptr<Music>> musics_;
    std::map<std::string, bool> failed_;
    std::vector<Voice> voices_;
    std::vector<VoiceId> channelOwner_; // which voice each channel plays
    std::shared_ptr<Music> playingMusic_;
    VoiceId nextId_ = 1;
};

} // namespace engine

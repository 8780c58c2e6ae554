// An audio device that plays nothing and records everything it was asked, for tests and
// runs without sound. Voices keep virtual time: update() advances them, and a non-looping
// voice ends when its clip's length has passed (a clip of unknown length ends on the first
// update). Lengths for paths can be given for probeLength.
#pragma once

#include "engine/audio/AudioDevice.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

struct AudioCommand {
    enum class Kind { Play, Stop, Pause, Resume, Volume };
    Kind kind = Kind::Play;
    VoiceId voice = 0;
    std::string clip; // the clip's path
    float volume = 1;
    bool loop = false;
    AudioGroup group = AudioGroup::Sound;
};

class NullAudioDevice final : public AudioDevice {
public:
    struct Voice {
        VoiceId id = 0;
        std::string clip;
        float length = 0;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        AudioGroup group = AudioGroup::Sound;
        float position = 0;
        int loopsPlayed = 0;
    };

    const char* backendName() const override { return "null"; }
    VoiceId play(const VoiceRequest& request) override;
    void stop(VoiceId voice) override;
    void setPaused(VoiceId voice, bool paused) override;
    void setVolume(VoiceId voice, float volume) override;
    bool isAlive(VoiceId voice) const override;
    float position(VoiceId voice) const override;
    void update(float unscaledSeconds) override;
    std::optional<float> probeLength(const std::string& path) override;

    void setLength(const std::string& path, float seconds) { lengths_[path] = seconds; }

    // --- what a test looks at
    const std::vector<AudioCommand>& commands() const { return commands_; }
    void clearCommands() { commands_.clear(); }
    // Voices alive now, oldest first.
    const std::vector<Voice>& voices() const { return voices_; }
    const Voice* voice(VoiceId id) const;
    // How many times a clip (by path) was started.
    int playCount(const std::string& clipPath) const;

private:
    Voice* find(VoiceId id);
    std::vector<Voice> voices_;
    std::vector<AudioCommand> commands_;
    std::map<std::string, float> lengths_;
    VoiceId nextId_ = 1;
};

} // namespace engine

// The seam between the engine's sound logic and a sound backend. The engine decides what
// plays, how loud and for how long; a device turns that into sound. Two devices exist:
// null/NullAudioDevice (records what would play; tests and runs without sound) and the
// SDL2_mixer one in sdl/.
//
// A voice is one playing sound. The engine asks for voices and changes them by id; a voice
// ends by itself when a non-looping sound has played to its end, or when stopped. Volumes
// given to the device are final (source volume times group and master volume, 0..1).
// Music-group voices are long and few: a backend may stream them (at most one at a time:
// a new music voice may replace the last one).
#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

using VoiceId = uint64_t; // 0 is no voice

struct VoiceRequest {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    bool loop = false;
    AudioGroup group = AudioGroup::Sound;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual const char* backendName() const = 0;

    // Starts a voice. Returns 0 when it cannot play (the backend logs why).
    virtual VoiceId play(const VoiceRequest& request) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setPaused(VoiceId voice, bool paused) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    // Until the voice ends or is stopped (a paused voice is still alive).
    virtual bool isAlive(VoiceId voice) const = 0;
    // Seconds played of the voice's current pass (0 when unknown or gone).
    virtual float position(VoiceId voice) const = 0;

    // Once a frame with the real frame time, before the game's Update.
    virtual void update(float unscaledSeconds) { (void)unscaledSeconds; }
    // The length of the sound at `path` in seconds, when the backend can tell.
    virtual std::optional<float> probeLength(const std::string& path) {
        (void)path;
        return std::nullopt;
    }
};

} // namespace engine

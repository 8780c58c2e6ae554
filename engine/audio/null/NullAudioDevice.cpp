/*
 * Simulates playback with a list of voices whose positions move only in update, next to a log of
 * commands. Calls that change a voice add a command; calls with an unknown id or an unchanged
 * value add none. A voice that runs out by itself leaves the list without a Stop command.
 */
#include "engine/audio/null/NullAudioDevice.h"

#include <algorithm>

namespace engine {

VoiceId NullAudioDevice::play(const VoiceRequest& r) {
    // 0 means no voice; real ids start at 1 and are not reused.
    if (!r.clip) return 0;
    Voice v;
    v.id = nextId_++;
    v.clip = r.clip->path;
    v.length = r.clip->length;
    v.volume = r.volume;
    v.loop = r.loop;
    v.group = r.group;
    voices_.push_back(v);
    commands_.push_back({AudioCommand::Kind::Play, v.id, v.clip, v.volume, v.loop, v.group});
    return v.id;
}

NullAudioDevice::Voice* NullAudioDevice::find(VoiceId id) {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const NullAudioDevice::Voice* NullAudioDevice::voice(VoiceId id) const {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void NullAudioDevice::stop(VoiceId id) {
    Voice* v = find(id);
    if (!v) return;
    // Recorded before the erase, since v points into voices_.
    commands_.push_back({AudioCommand::Kind::Stop, id, v->clip, v->volume, v->loop, v->group});
    std::erase_if(voices_, [id](const Voice& x) { return x.id == id; });
}

void NullAudioDevice::setPaused(VoiceId id, bool paused) {
    Voice* v = find(id);
    if (!v || v->paused == paused) return;
    v->paused = paused;
    commands_.push_back({paused ? AudioCommand::Kind::Pause : AudioCommand::Kind::Resume, id, v->clip,
                         v->volume, v->loop, v->group});
}

void NullAudioDevice::setVolume(VoiceId id, float volume) {
    Voice* v = find(id);
    if (!v || v->volume == volume) return;
    v->volume = volume;
    commands_.push_back({AudioCommand::Kind::Volume, id, v->clip, volume, v->loop, v->group});
}

bool NullAudioDevice::isAlive(VoiceId id) const {
    return voice(id) != nullptr;
}

float NullAudioDevice::position(VoiceId id) const {
    const Voice* v = voice(id);
    return v ? v->position : 0.0f;
}

void NullAudioDevice::update(float seconds) {
    for (auto& v : voices_) {
        if (v.paused) continue;
        v.position += seconds;
        if (v.length > 0 && v.position >= v.length && v.loop) {
            // Each pass takes off one length and counts one loop: length 2 and position 4.5 leave
            // 0.5 and two loops. The length check above keeps a zero length from looping here
            // forever.
            while (v.position >= v.length) {
                v.position -= v.length;
                ++v.loopsPlayed;
            }
        }
    }
    // With length 0 the test holds on the first update, unless the voice is paused or looping.
    std::erase_if(voices_, [](const Voice& v) { return !v.paused && !v.loop && v.position >= v.length; });
}

std::optional<float> NullAudioDevice::probeLength(const std::string& path) {
    auto it = lengths_.find(path);
    if (it == lengths_.end()) return std::nullopt;
    return it->second;
}

// Counts recorded Play commands, not live voices, so ended voices count too and clearCommands
// resets the result to zero.
int NullAudioDevice::playCount(const std::string& clipPath) const {
    return static_cast<int>(std::count_if(commands_.begin(), commands_.end(), [&](const AudioCommand& c) {
        return c.kind == AudioCommand::Kind::Play && c.clip == clipPath;
    }));
}

} // namespace engine

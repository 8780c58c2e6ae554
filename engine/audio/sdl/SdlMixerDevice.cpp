/*
 * Plays clips through SDL_mixer and keeps a voice record for each one, since the mixer knows only
 * channels and a single music stream. play loads the clip through a cache, by group as an effect
 * or as music, starts it and files the voice under a new id. The other calls find the voice by id
 * and act on its channel, where a negative channel means the music. update must run regularly: it
 * advances positions and removes the voices the mixer has finished.
 */
#include "engine/audio/sdl/SdlMixerDevice.h"

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace engine {

struct SdlMixerDevice::Sound {
    Mix_Chunk* chunk = nullptr;
    float length = 0;
    // Must run while the mixer is open, which is why the device clears its caches before closing
    // it.
    ~Sound() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

// Mixer music streams from its source while it plays: the bytes live as long as the music.
struct SdlMixerDevice::Music {
    std::string bytes;
    Mix_Music* music = nullptr;
    float length = 0;
    // The destructor body runs before the members are destroyed, so the mixer lets go of the music
    // while bytes still exists.
    ~Music() {
        if (music) Mix_FreeMusic(music);
    }
};

namespace {
// Maps 0..1 to the mixer's 0..128, clamping first: 0.5 gives 64 and 1.7 gives 128.
int mixVolume(float v) {
    return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

SdlMixerDevice::SdlMixerDevice(SdlMixerOptions options)
    : options_(options) {
    // Set before the audio subsystem starts, because that is when SDL picks its driver.
    if (options_.dummyDriver) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logOnce("", std::string("no audio device: ") + SDL_GetError() + "; the game runs without sound");
        return;
    }
    // 44.1 kHz stereo, 1024-sample buffers: about 23 ms of latency, steady on slow machines.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        logOnce("",
                std::string("cannot open the mixer: ") + Mix_GetError() + "; the game runs without sound");
        // Undoes the successful init above; the destructor does nothing while open_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Uint16 format = 0;
    // The device may have opened with another rate or channel count than requested. sound() needs
    // the real values to work out lengths.
    Mix_QuerySpec(&frequency_, &format, &outputChannels_);
    Mix_AllocateChannels(std::max(1, options_.channels));
    // One slot per mixer channel, holding the id of the voice that plays there; 0 means none.
    channelOwner_.assign(size_t(std::max(1, options_.channels)), 0);
}

SdlMixerDevice::~SdlMixerDevice() {
    // Nothing can be cached if the mixer did not open, because play and probeLength return before
    // loading.
    if (!open_) return;
    // The order matters: stop playback, free the chunks and music, then close the mixer they
    // belong to. Music is shared between playingMusic_ and musics_, so both must let go before the
    // close.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    playingMusic_.reset();
    sounds_.clear();
    musics_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Logs a path's first failure only. The mark also makes sound() and music() give up on that path
// at once unless it is already cached. An empty path is for device-wide messages, which are not
// marked.
void SdlMixerDevice::logOnce(const std::string& path, const std::string& why) {
    if (!path.empty()) {
        if (failed_[path]) return;
        failed_[path] = true;
    }
    std::string line = "audio: " + (path.empty() ? why : "cannot play \"" + path + "\": " + why);
    if (options_.log)
        options_.log->error(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

std::optional<std::string> SdlMixerDevice::readBytes(const std::string& path, std::string* error) const {
    // With resources set, plain files are not tried. Without them the name is tried as given, then
    // with ".wav", then with ".ogg", and the first file that opens wins.
    if (options_.resources) {
        if (auto bytes = options_.resources->readBytes(path)) return bytes;
        if (error) *error = "no such resource";
        return std::nullopt;
    }
    for (const std::string& name : {path, path + ".wav", path + ".ogg"}) {
        std::ifstream in(name, std::ios::binary);
        if (!in) continue;
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    if (error) *error = "no such file";
    return std::nullopt;
}

SdlMixerDevice::Sound* SdlMixerDevice::sound(const std::string& path) {
    if (auto it = sounds_.find(path); it != sounds_.end()) return it->second.get();
    if (failed_[path]) return nullptr;
    std::string why;
    auto bytes = readBytes(path, &why);
    if (!bytes) {
        logOnce(path, why);
        return nullptr;
    }
    // SDL reads the bytes in place without copying them. That is enough here because the effect is
    // decoded before the call returns; the final 1 makes the mixer close the reader.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1);
    if (!chunk) {
        logOnce(path, std::string("not a sound SDL_mixer can read (") + Mix_GetError() + ")");
        return nullptr;
    }
    auto s = std::make_unique<Sound>();
    s->chunk = chunk;
    // Chunks hold 16-bit samples in the mixer's own rate and channel count.
    double frames = double(chunk->alen) / (2.0 * std::max(1, outputChannels_));
    // With stereo at 44100 Hz, 176400 bytes are 44100 frames of 4 bytes, so 1 second.
    s->length = frequency_ > 0 ? float(frames / frequency_) : 0;
    // The raw pointer stays good after the move: the map owns the Sound until the device is
    // destroyed.
    Sound* raw = s.get();
    sounds_[path] = std::move(s);
    return raw;
}

std::shared_ptr<SdlMixerDevice::Music> SdlMixerDevice::music(const std::string& path) {
    if (auto it = musics_.find(path); it != musics_.end()) return it->second;
    if (failed_[path]) return nullptr;
    std::string why;
    auto bytes = readBytes(path, &why);
    if (!bytes) {
        logOnce(path, why);
        return nullptr;
    }
    auto m = std::make_shared<Music>();
    // Moved into place before loading, because the mixer keeps reading from this very buffer.
    // bytes must not change afterwards.
    m->bytes = std::move(*bytes);
    m->music = Mix_LoadMUS_RW(SDL_RWFromConstMem(m->bytes.data(), int(m->bytes.size())), 1);
    if (!m->music) {
        logOnce(path, std::string("not music SDL_mixer can read (") + Mix_GetError() + ")");
        return nullptr;
    }
    double d = Mix_MusicDuration(m->music);
    // The mixer reports a negative duration when it can't tell; 0 stands for unknown here.
    m->length = d > 0 ? float(d) : 0;
    musics_[path] = m;
    return m;
}

VoiceId SdlMixerDevice::play(const VoiceRequest& request) {
    if (!open_ || !request.clip || request.clip->path.empty()) return 0;
    const std::string& path = request.clip->path;
    Voice v;
    v.loop = request.loop;

    if (request.group == AudioGroup::Music) {
        auto m = music(path);
        if (!m) return 0;
        // One music voice at a time: the new one replaces the old.
        for (Voice& old : voices_)
            if (old.channel < 0) old.id = 0;
        std::erase_if(voices_, [](const Voice& x) { return x.id == 0; });
        Mix_VolumeMusic(mixVolume(request.volume));
        // For music 1 means a single pass, while Mix_PlayChannel below counts extra repeats, so
        // there 0 is a single pass. In both, -1 repeats without end.
        if (Mix_PlayMusic(m->music, request.loop ? -1 : 1) != 0) {
            logOnce(path, std::string("the mixer refused it (") + Mix_GetError() + ")");
            return 0;
        }
        playingMusic_ = m;
        v.channel = -1;
        v.length = m->length;
    } else {
        Sound* s = sound(path);
        if (!s) return 0;
        int channel = Mix_PlayChannel(-1, s->chunk, request.loop ? -1 : 0);
        if (channel < 0) {
            // Every channel is busy: drop this sound rather than cut one already playing.
            if (options_.log) options_.log->warning("audio: all channels busy, \"" + path + "\" skipped");
            return 0;
        }
        // The volume can be set only now, since the mixer chose the channel in the call above.
        Mix_Volume(channel, mixVolume(request.volume));
        if (size_t(channel) < channelOwner_.size()) {
            // A channel that finished by itself goes to the new voice; drop the old record.
            VoiceId previous = channelOwner_[size_t(channel)];
            std::erase_if(voices_, [&](const Voice& x) { return x.id == previous && previous != 0; });
            // The same id the voice receives below, where nextId_ is then advanced.
            channelOwner_[size_t(channel)] = nextId_;
        }
        v.channel = channel;
        v.length = s->length;
    }
    v.id = nextId_++;
    voices_.push_back(v);
    return v.id;
}

// Id 0 matches nothing. The pointer goes into voices_ and is good only until a voice is added or
// removed.
SdlMixerDevice::Voice* SdlMixerDevice::find(VoiceId id) {
    for (Voice& v : voices_)
        if (v.id == id && id != 0) return &v;
    return nullptr;
}

const SdlMixerDevice::Voice* SdlMixerDevice::find(VoiceId id) const {
    for (const Voice& v : voices_)
        if (v.id == id && id != 0) return &v;
    return nullptr;
}

void SdlMixerDevice::stop(VoiceId id) {
    Voice* v = find(id);
    if (!v) return;
    if (v->channel < 0) {
        Mix_HaltMusic();
    } else {
        Mix_HaltChannel(v->channel);
        // Frees the slot so that it doesn't name a voice that is gone.
        if (size_t(v->channel) < channelOwner_.size()) channelOwner_[size_t(v->channel)] = 0;
    }
    std::erase_if(voices_, [&](const Voice& x) { return x.id == id; });
}

// The flag matters beyond the mixer call: update neither advances nor removes a paused voice.
void SdlMixerDevice::setPaused(VoiceId id, bool paused) {
    Voice* v = find(id);
    if (!v || v->paused == paused) return;
    v->paused = paused;
    if (v->channel < 0)
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    else
        paused ? Mix_Pause(v->channel) : Mix_Resume(v->channel);
}

void SdlMixerDevice::setVolume(VoiceId id, float volume) {
    Voice* v = find(id);
    if (!v) return;
    if (v->channel < 0)
        Mix_VolumeMusic(mixVolume(volume));
    else
        Mix_Volume(v->channel, mixVolume(volume));
}

// A sound that has run out still counts as alive until update removes it or a new voice takes its
// channel.
bool SdlMixerDevice::isAlive(VoiceId id) const {
    return find(id) != nullptr;
}

// Estimated from the time passed to update, not read from the mixer. A looping 2 s clip played for
// 5 s is at 1 s; a non-looping one is held at its length.
float SdlMixerDevice::position(VoiceId id) const {
    const Voice* v = find(id);
    if (!v) return 0;
    if (v->loop && v->length > 0) return std::fmod(v->played, v->length);
    return v->length > 0 ? std::min(v->played, v->length) : v->played;
}

void SdlMixerDevice::update(float seconds) {
    for (Voice& v : voices_)
        if (!v.paused) v.played += seconds;
    // Voices the mixer finished by itself end here, on the main loop.
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.paused) return false;
        bool playing = v.channel < 0 ? Mix_PlayingMusic() != 0 : Mix_Playing(v.channel) != 0;
        // The test also clears the channel's slot, while the voice still knows its channel.
        if (!playing && v.channel >= 0 && size_t(v.channel) < channelOwner_.size())
            channelOwner_[size_t(v.channel)] = 0;
        return !playing;
    });
    // Mix_PlayingMusic counts paused music as playing, so a pause does not release it.
    if (playingMusic_ && !Mix_PlayingMusic()) playingMusic_.reset();
}

std::optional<float> SdlMixerDevice::probeLength(const std::string& path) {
    if (!open_) return std::nullopt;
    // Long files are music and stream; short ones are effects and decode whole. The length
    // is asked once per clip, and the decoded effect is kept for its first play.
    std::string why;
    auto bytes = readBytes(path, &why);
    if (!bytes) {
        logOnce(path, why);
        return std::nullopt;
    }
    constexpr size_t kMusicBytes = size_t(1) << 20;
    // From 1048576 bytes, as stored in the file, the clip is opened as music; below that it is
    // decoded. These bytes only decide the branch, and the loader fetches its own.
    if (bytes->size() >= kMusicBytes) {
        auto m = music(path);
        return m && m->length > 0 ? std::optional(m->length) : std::nullopt;
    }
    Sound* s = sound(path);
    return s ? std::optional(s->length) : std::nullopt;
}

} // namespace engine

/*
 * Plays one main voice and a list of one-shot voices on the module's device, remembering them by
 * id. Enabling joins the module and may start the clip; disabling stops the voices and leaves.
 * Setters that affect loudness call refreshVolume, which recomputes it for every voice held. The
 * module calls forgetEndedVoices to drop ids whose sound has finished.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioModule.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

// Copies the settings only. Voice ids, pause state and the module link start empty, since a copy
// sharing the ids would stop or pause the original's sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other)
    , clip_(other.clip_)
    , volume_(other.volume_)
    , loop_(other.loop_)
    , playOnAwake_(other.playOnAwake_)
    , mute_(other.mute_)
    , group_(other.group_) {}

AudioModule* AudioSource::audio(const char* action) {
    if (module_) return module_;
    if (!gameObject().scene()) return nullptr; // a template plays nothing
    if (auto* m = engine().findModule<AudioModule>()) return m;
    if (!reportedMissing_) {
        reportedMissing_ = true;
        log().error(std::string("AudioSource on '") + gameObject().name() + "': " + action +
                    " is silent: the engine has no AudioModule (call engine::installAudio)");
    }
    return nullptr;
}

float AudioSource::finalVolume(float scale) const {
    // Mute sets the loudness to 0 but leaves the voices running, so unmuting picks the sound up
    // further along.
    if (mute_ || !module_) return 0;
    return module_->finalVolume(group_, volume_ * scale);
}

void AudioSource::OnEnable() {
    if (AudioModule* m = audio("joining")) {
        m->join(*this);
        // Must be set before Play below, because finalVolume returns 0 while there is no module.
        module_ = m;
    }
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    // Comes before leaving, as stopVoices reaches the device through module_.
    stopVoices();
    if (module_) module_->leave(*this);
    module_ = nullptr;
}

// Ids are dropped without stopping them, because the device is going away with the module.
void AudioSource::moduleGone() {
    module_ = nullptr;
    main_ = 0;
    oneShots_.clear();
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    refreshVolume();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    refreshVolume();
}

void AudioSource::setGroup(AudioGroup group) {
    group_ = group;
    refreshVolume();
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        if (gameObject().scene())
            log().warning("AudioSource on '" + gameObject().name() +
                          "': cannot play while disabled or inactive");
        return;
    }
    if (!clip_) {
        log().warning("AudioSource on '" + gameObject().name() + "': Play without a clip");
        return;
    }
    AudioModule* m = audio("Play");
    if (!m) return;
    // The old voice is stopped first: main_ holds a single id, so overwriting it would leave a
    // sound nobody could stop.
    if (main_) m->device().stop(main_);
    paused_ = false;
    // A device that cannot play returns 0, which leaves the source with no main voice.
    main_ = m->device().play({clip_, finalVolume(1), loop_, group_});
}

void AudioSource::Stop() {
    stopVoices();
}

void AudioSource::stopVoices() {
    if (module_) {
        if (main_) module_->device().stop(main_);
        for (auto& s : oneShots_)
            module_->device().stop(s.voice);
    }
    main_ = 0;
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    // Only the main voice pauses; one-shots play on.
    if (!main_ || paused_ || !module_) return;
    paused_ = true;
    module_->device().setPaused(main_, true);
}

void AudioSource::UnPause() {
    if (!main_ || !paused_ || !module_) return;
    paused_ = false;
    module_->device().setPaused(main_, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        if (gameObject().scene())
            log().warning("AudioSource on '" + gameObject().name() +
                          "': cannot play while disabled or inactive");
        return;
    }
    if (!clip) {
        log().warning("AudioSource on '" + gameObject().name() + "': PlayOneShot without a clip");
        return;
    }
    AudioModule* m = audio("PlayOneShot");
    if (!m) return;
    // The scale is kept with the voice so that later volume changes can be recomputed from it. It
    // can lift a quiet source but not exceed the settings: volume 0.5 with scale 3 is 1.5, clamped
    // to 1, and a group volume of 0.5 then gives 0.5 at full master.
    float scale = std::max(0.0f, volumeScale);
    if (VoiceId v = m->device().play({std::move(clip), std::min(1.0f, finalVolume(scale)), false, group_}))
        oneShots_.push_back({v, scale});
}

bool AudioSource::isPlaying() const {
    return main_ && !paused_ && module_ && module_->device().isAlive(main_);
}

float AudioSource::time() const {
    return main_ && module_ ? module_->device().position(main_) : 0.0f;
}

size_t AudioSource::oneShotsPlaying() const {
    if (!module_) return 0;
    return static_cast<size_t>(std::count_if(oneShots_.begin(), oneShots_.end(), [&](const OneShot& s) {
        return module_->device().isAlive(s.voice);
    }));
}

void AudioSource::refreshVolume() {
    if (!module_) return;
    if (main_) module_->device().setVolume(main_, finalVolume(1));
    for (auto& s : oneShots_)
        module_->device().setVolume(s.voice, std::min(1.0f, finalVolume(s.scale)));
}

void AudioSource::forgetEndedVoices() {
    if (!module_) return;
    // A paused voice still counts as alive and is kept. Once it has ended, the pause flag is
    // cleared with the id so isPaused does not stay true for a finished sound.
    if (main_ && !module_->device().isAlive(main_)) {
        main_ = 0;
        paused_ = false;
    }
    std::erase_if(oneShots_, [&](const OneShot& s) { return !module_->device().isAlive(s.voice); });
}

} // namespace engine

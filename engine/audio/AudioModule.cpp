/*
 * Links the active sources and players to one audio device and runs them each frame. Volume
 * setters clamp, store and then push the new loudness to the joined sources through refreshAll.
 * Sources and players are held as raw pointers: leaving only nulls the entry, and postUpdate
 * removes the nulls after its walk.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/VideoPlayer.h"
#include "engine/audio/null/NullAudioDevice.h"
#include "engine/base/Assert.h"
#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

AudioModule::AudioModule(std::unique_ptr<AudioDevice> device)
    : device_(device ? std::move(device) : std::make_unique<NullAudioDevice>()) {}

AudioModule::~AudioModule() {
    // Sources may outlive the module, so each drops its pointer here and won't call back into a
    // destroyed object.
    for (AudioSource* s : sources_)
        if (s) s->moduleGone();
    for (VideoPlayer* p : players_)
        if (p) p->moduleGone();
}

AudioModule& AudioModule::of(Engine& engine) {
    auto* m = engine.findModule<AudioModule>();
    ENGINE_ASSERT(m, "no AudioModule in this engine: call engine::installAudio(engine) at start-up");
    return *m;
}

void AudioModule::preUpdate(Engine& engine) {
    device_->update(engine.time().unscaledDeltaTime);
    for (size_t i = 0; i < sources_.size(); ++i)
        if (sources_[i]) sources_[i]->forgetEndedVoices();
}

void AudioModule::postUpdate(Engine& engine) {
    const float scaled = engine.time().deltaTime;
    const float unscaled = engine.time().unscaledDeltaTime;
    // A player's loop callback may enable or disable players: walk what was there by index.
    const size_t count = players_.size();
    // Indexing survives a push_back that reallocates the vector during advance. Players that join
    // in the walk wait until the next frame, and one that leaves becomes null without shifting the
    // others.
    for (size_t i = 0; i < count; ++i)
        if (VideoPlayer* p = players_[i]) p->advance(scaled, unscaled);
    std::erase(players_, nullptr);
    std::erase(sources_, nullptr);
}

void AudioModule::setMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    refreshAll();
}

float AudioModule::groupVolume(AudioGroup group) const {
    return group == AudioGroup::Music ? music_ : sound_;
}

void AudioModule::setGroupVolume(AudioGroup group, float volume) {
    (group == AudioGroup::Music ? music_ : sound_) = std::clamp(volume, 0.0f, 1.0f);
    refreshAll();
}

float AudioModule::finalVolume(AudioGroup group, float sourceVolume) const {
    // The source volume is clamped before the settings apply: source 1.5, group 0.8 and master 0.5
    // give 1 x 0.8 x 0.5 = 0.4.
    return std::clamp(sourceVolume, 0.0f, 1.0f) * groupVolume(group) * master_;
}

void AudioModule::refreshAll() {
    for (AudioSource* s : sources_)
        if (s) s->refreshVolume();
}

std::shared_ptr<const AudioClip> AudioModule::clip(const std::string& path) {
    auto it = clips_.find(path);
    if (it != clips_.end()) return it->second;
    // A length the device cannot tell is cached as 0 too, so a path is probed only once.
    auto c = AudioClip::make(path, device_->probeLength(path).value_or(0));
    clips_.emplace(path, c);
    return c;
}

void AudioModule::join(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioModule::leave(AudioSource& source) {
    for (auto& s : sources_)
        if (s == &source) s = nullptr;
}

void AudioModule::join(VideoPlayer& player) {
    if (std::find(players_.begin(), players_.end(), &player) == players_.end()) players_.push_back(&player);
}

void AudioModule::leave(VideoPlayer& player) {
    for (auto& p : players_)
        if (p == &player) p = nullptr;
}

AudioModule& installAudio(Engine& engine, std::unique_ptr<AudioDevice> device) {
    // The first module wins: a device passed to a later call is discarded.
    if (auto* m = engine.findModule<AudioModule>()) return *m;
    return engine.addModule<AudioModule>(std::move(device));
}

} // namespace engine

// A very small synthesiser for the placeholder sounds: oscillators with pitch glides, noise with
// simple filters, attack-decay envelopes, all mixed into a mono float buffer. Deterministic: noise
// comes from an Rng seeded by the sound's name.
#pragma once

#include "Rng.h"

#include <functional>
#include <vector>

namespace artgen::synth {

enum class Wave { Sine, Triangle, Square, Saw };

struct Envelope {
    float attack = 0.005f; // seconds to full level
    float decay = 0.1f;    // seconds from full level down to `sustain`
    float sustain = 0.0f;  // level held until the note's end
    float release = 0.05f; // seconds to silence after the note's end
    float curve = 3.0f;    // >1 makes decays exponential-looking
};

struct Note {
    float start = 0;     // seconds
    float length = 0.1f; // seconds before release
    float freq = 440;    // Hz at the start
    float freqEnd = 0;   // Hz at the end of `length` (0: no glide)
    Wave wave = Wave::Sine;
    float amp = 0.5f;
    Envelope env;
    float vibratoHz = 0, vibratoDepth = 0; // depth in fractions of the frequency
    float brightness = 1.0f;               // 0 .. 1: softens square and saw by mixing in a sine
};

class Track {
public:
    Track(int sampleRate, float seconds, bool wrap = false)
        : rate_(sampleRate)
        , wrap_(wrap)
        , data_(size_t(sampleRate * seconds), 0.0f) {}

    int rate() const { return rate_; }
    float seconds() const { return float(data_.size()) / float(rate_); }
    std::vector<float>& samples() { return data_; }

    // Adds a note. On a wrapping track (a music loop), what passes the end continues at the start.
    void add(const Note& n);
    // Adds filtered noise shaped by an envelope: `lowpass` and `highpass` are cut-off frequencies in Hz
    // (0 leaves that side open); the cut-off glides to `lowpassEnd` when given.
    void noise(Rng& rng, float start, float length, float amp, const Envelope& env, float lowpass,
               float highpass, float lowpassEnd = 0);
    // Scales so the loudest sample is at `peak`, and fades the first and last milliseconds (unless wrapping).
    void normalise(float peak = 0.85f);
    // A short feedback echo, for a sense of room.
    void echo(float delaySeconds, float feedback, float mix);

private:
    void put(long index, float v);
    int rate_;
    bool wrap_;
    std::vector<float> data_;
};

float noteHz(int midi);

} // namespace artgen::synth

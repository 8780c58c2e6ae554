/*
 * Mixes notes and filtered noise into one float buffer, then finishes that mix. Track::add and
 * Track::noise compute a source sample, multiply it by envelopeAt and the amplitude, and pass it
 * to put, which sums it in, so sounds may overlap and come in any order. echo repeats what is
 * already in the buffer, so it belongs after the sounds it should repeat; normalise rescales the
 * whole buffer and belongs last. The wrap flag decides in put, echo and normalise whether the
 * track's end joins its start.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace artgen::synth {
namespace {

constexpr float kTau = 6.28318530717958647692f;

float envelopeAt(const Envelope& e, float t, float length) {
    if (t < 0) return 0;
    auto shaped = [&](float x) { return std::pow(std::clamp(x, 0.0f, 1.0f), e.curve); };
    float level;
    if (t < e.attack)
        level = t / std::max(e.attack, 1e-5f);
    else if (t < e.attack + e.decay)
        level = e.sustain + (1 - e.sustain) * shaped(1 - (t - e.attack) / std::max(e.decay, 1e-5f));
    else
        level = e.sustain;
    // The recursive call passes a huge length, so it takes the attack, decay or sustain path and
    // cannot recurse again. A note that ends mid-attack thus releases from the level it had
    // reached.
    if (t > length) {
        // Release from wherever the note was at its end.
        float atEnd = envelopeAt(e, length, length + 1e9f);
        float r = (t - length) / std::max(e.release, 1e-5f);
        return r >= 1 ? 0 : atEnd * shaped(1 - r);
    }
    return level;
}

float waveAt(Wave w, float phase, float brightness) {
    float p = phase - std::floor(phase);
    float sine = std::sin(kTau * p);
    float v;
    switch (w) {
    case Wave::Sine:
        return sine;
    case Wave::Triangle:
        v = 4 * std::fabs(p - 0.5f) - 1;
        break;
    case Wave::Square:
        v = p < 0.5f ? 0.7f : -0.7f;
        break;
    case Wave::Saw:
        v = (2 * p - 1) * 0.7f;
        break;
    default:
        v = sine;
    }
    // Brightness 0 gives the plain sine and 1 the full waveform.
    return sine + (v - sine) * brightness;
}

} // namespace

float noteHz(int midi) {
    // Note 69 is 440 Hz and 12 steps double it, so 81 gives 880 Hz.
    return 440.0f * std::pow(2.0f, float(midi - 69) / 12.0f);
}

void Track::put(long i, float v) {
    long n = long(data_.size());
    // The second modulo brings negatives into range: with n = 100, index -1 becomes 99.
    if (wrap_) i = ((i % n) + n) % n;
    if (i >= 0 && i < n) data_[size_t(i)] += v;
}

void Track::add(const Note& n) {
    long first = long(n.start * rate_);
    long count = long((n.length + n.env.release) * rate_);
    double phase = 0;
    for (long k = 0; k < count; ++k) {
        float t = float(k) / rate_;
        float f = n.freq;
        if (n.freqEnd > 0)
            f = n.freq * std::pow(n.freqEnd / n.freq, std::min(1.0f, t / std::max(n.length, 1e-4f)));
        if (n.vibratoDepth > 0) f *= 1 + n.vibratoDepth * std::sin(kTau * n.vibratoHz * t);
        // Phase is summed because the frequency changes per sample, and it advances before the
        // silent-sample skip so the wave stays continuous.
        phase += f / rate_;
        float e = envelopeAt(n.env, t, n.length);
        if (e <= 0 && t > n.env.attack) continue;
        put(first + k, waveAt(n.wave, float(phase), n.brightness) * e * n.amp);
    }
}

void Track::noise(Rng& rng, float start, float length, float amp, const Envelope& env, float lowpass,
                  float highpass, float lowpassEnd) {
    long first = long(start * rate_);
    long count = long((length + env.release) * rate_);
    float lp = 0, hpPrev = 0, hpOut = 0;
    for (long k = 0; k < count; ++k) {
        float t = float(k) / rate_;
        float x = rng.unit() * 2 - 1;
        if (lowpass > 0) {
            float cut = lowpassEnd > 0
                            ? lowpass + (lowpassEnd - lowpass) * std::min(1.0f, t / std::max(length, 1e-4f))
                            : lowpass;
            // One-pole low-pass: the higher the cut-off, the closer a gets to 1 and the more
            // closely lp follows x.
            float a = 1 - std::exp(-kTau * cut / rate_);
            lp += (x - lp) * a;
            x = lp;
        }
        if (highpass > 0) {
            float rc = 1.0f / (kTau * highpass), dt = 1.0f / rate_;
            float a = rc / (rc + dt);
            hpOut = a * (hpOut + x - hpPrev);
            hpPrev = x;
            x = hpOut;
        }
        put(first + k, x * envelopeAt(env, t, length) * amp);
    }
}

void Track::echo(float delaySeconds, float feedback, float mix) {
    long d = std::max(1L, long(delaySeconds * rate_));
    std::vector<float> wet(data_.size(), 0.0f);
    long n = long(data_.size());
    // Two passes on a wrapping track so the echo of the loop's end is heard at its start.
    for (int pass = 0; pass < (wrap_ ? 2 : 1); ++pass)
        for (long i = 0; i < n; ++i) {
            long j = i - d;
            float prev = 0;
            if (j >= 0)
                prev = data_[size_t(j)] + wet[size_t(j)] * feedback;
            else if (wrap_)
                prev = data_[size_t(j + n)] + wet[size_t(j + n)] * feedback;
            wet[size_t(i)] = prev * feedback;
        }
    // Mixed in only now, so the passes above read the dry signal.
    for (long i = 0; i < n; ++i)
        data_[size_t(i)] += wet[size_t(i)] * mix;
}

void Track::normalise(float peak) {
    float mx = 0;
    for (float v : data_)
        mx = std::max(mx, std::fabs(v));
    if (mx > 0)
        for (float& v : data_)
            v *= peak / mx;
    if (!wrap_) {
        // About 2 ms, 88 samples at 44100 Hz; the cap at half the track keeps the two fades from
        // overlapping.
        size_t fade = std::min(data_.size() / 2, size_t(rate_ / 500));
        for (size_t i = 0; i < fade; ++i) {
            float g = float(i) / float(fade);
            data_[i] *= g;
            data_[data_.size() - 1 - i] *= g;
        }
    }
}

} // namespace artgen::synth

// The game's placeholder sounds: short, soft effects and a gentle background loop, all synthesised.
// Effects are 22 050 Hz mono; the loop is written so its end runs seamlessly into its start.
#include "Art.h"
#include "Synth.h"

#include <algorithm>
#include <string>

namespace artgen {
namespace {

using namespace synth;
constexpr int kRate = 22050;

// Changes the track in place, so call it after the last layer and echo. The amplitudes passed to
// add set the balance within one track, while peak sets how loud effects are against each other,
// from 0.55 for the error to 0.75 for the level-up.
void save(AssetWriter& out, const std::string& path, Track& t, float peak = 0.8f, bool loop = false) {
    t.normalise(peak);
    out.sound(path, t.samples(), t.rate(), loop);
}

// A percussive envelope with a near-instant attack and no sustain; callers vary just the decay and
// release times.
Envelope pluck(float decay, float release = 0.05f) {
    return {0.003f, decay, 0.0f, release, 2.5f};
}

// Each block layers its own track and saves it before leaving scope. Noise comes from a generator
// seeded per effect, so adding or reordering effects does not change the noise in the others.
void effects(AssetWriter& out) {
    {
        Track t(kRate, 0.09f);
        t.add({0, 0.05f, 1900, 1250, Wave::Sine, 0.6f, pluck(0.05f)});
        Rng rng("tap");
        t.noise(rng, 0, 0.01f, 0.25f, pluck(0.012f, 0.01f), 0, 2500);
        save(out, "Sounds/tap", t, 0.6f);
    }
    {
        Track t(kRate, 0.1f);
        t.add({0, 0.05f, 950, 700, Wave::Triangle, 0.6f, pluck(0.06f)});
        Rng rng("click");
        t.noise(rng, 0, 0.008f, 0.3f, pluck(0.01f, 0.01f), 6000, 1500);
        save(out, "Sounds/click", t, 0.6f);
    }
    {
        Track t(kRate, 0.6f);
        // Two square notes a fourth apart: the second starts at 0.07 s, just after the first one's
        // 0.06 s, and the sine below doubles it an octave up (2637 = 2 x 1318.5).
        t.add({0, 0.06f, 987.8f, 0, Wave::Square, 0.35f, {0.002f, 0.06f, 0.5f, 0.02f, 2}, 0, 0, 0.45f});
        t.add(
            {0.07f, 0.05f, 1318.5f, 0, Wave::Square, 0.35f, {0.002f, 0.45f, 0.0f, 0.05f, 2.5f}, 0, 0, 0.45f});
        t.add({0.07f, 0.05f, 2637.0f, 0, Wave::Sine, 0.15f, {0.002f, 0.3f, 0.0f, 0.05f, 3}});
        save(out, "Sounds/coin", t, 0.7f);
    }
    {
        Track t(kRate, 0.5f);
        Rng rng("puff");
        t.noise(rng, 0, 0.35f, 0.9f, {0.025f, 0.3f, 0.0f, 0.1f, 1.6f}, 2400, 120, 250);
        t.add({0, 0.2f, 160, 90, Wave::Sine, 0.25f, {0.01f, 0.18f, 0, 0.05f, 2}});
        save(out, "Sounds/puff", t, 0.7f);
    }
    {
        Track t(kRate, 0.16f);
        t.add({0, 0.05f, 320, 1250, Wave::Sine, 0.8f, {0.002f, 0.09f, 0, 0.03f, 2}});
        Rng rng("pop");
        t.noise(rng, 0.04f, 0.01f, 0.2f, pluck(0.015f, 0.01f), 5000, 800);
        save(out, "Sounds/pop", t, 0.7f);
    }
    {
        Track t(kRate, 0.45f);
        Rng rng("scoop");
        t.noise(rng, 0, 0.28f, 0.7f, {0.03f, 0.25f, 0.1f, 0.1f, 1.5f}, 4200, 500, 900);
        t.add({0.18f, 0.1f, 140, 70, Wave::Sine, 0.5f, {0.005f, 0.12f, 0, 0.05f, 2}});
        save(out, "Sounds/scoop", t, 0.7f);
    }
    {
        // A short, rising-then-falling chirp with a little vibrato: friendly, more chirp than cry.
        Track t(kRate, 0.55f);
        // The first glide ends at 880 Hz, where the second begins, and they overlap by 0.01 s so
        // they sound like one voice. Change these pitches together, including the third layer,
        // which runs an octave above the second.
        t.add({0, 0.12f, 520, 880, Wave::Saw, 0.45f, {0.03f, 0.1f, 0.9f, 0.04f, 1.5f}, 7, 0.015f, 0.35f});
        t.add({0.11f, 0.26f, 880, 470, Wave::Saw, 0.45f, {0.02f, 0.2f, 0.6f, 0.12f, 1.5f}, 6, 0.02f, 0.35f});
        t.add({0.11f, 0.26f, 1760, 940, Wave::Sine, 0.12f, {0.02f, 0.2f, 0.5f, 0.12f, 1.5f}, 6, 0.02f});
        save(out, "Sounds/meow", t, 0.7f);
    }
    {
        Track t(kRate, 0.4f);
        // Two buzzes, each made of square waves about a semitone apart; the clash gives the harsh
        // tone.
        for (float s : {0.0f, 0.16f}) {
            t.add({s, 0.1f, 175, 165, Wave::Square, 0.4f, {0.004f, 0.02f, 0.8f, 0.03f, 1}, 0, 0, 0.7f});
            t.add({s, 0.1f, 185, 172, Wave::Square, 0.4f, {0.004f, 0.02f, 0.8f, 0.03f, 1}, 0, 0, 0.7f});
        }
        save(out, "Sounds/error", t, 0.55f);
    }
    {
        Track t(kRate, 1.6f);
        // A rising C major arpeggio, one note every 0.09 s, with the last held longer.
        const int notes[] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i) {
            float s = 0.09f * i;
            float len = i == 3 ? 0.5f : 0.08f;
            t.add({s, len, noteHz(notes[i]), 0, Wave::Sine, 0.4f, {0.004f, 0.5f, 0.25f, 0.5f, 2}});
            // 2.76 is not a whole multiple of the note's frequency, so this quiet layer adds a
            // bell-like ring.
            t.add({s, len, noteHz(notes[i]) * 2.76f, 0, Wave::Sine, 0.08f, pluck(0.2f, 0.1f)});
        }
        // The backing chord enters at 0.36 s, one 0.09 s step after the top note.
        for (int n : {60, 64, 67})
            t.add(
                {0.36f, 0.5f, noteHz(n), 0, Wave::Triangle, 0.15f, {0.02f, 0.4f, 0.4f, 0.5f, 2}, 5, 0.004f});
        // Applied before save so that the final peak takes the echo into account.
        t.echo(0.12f, 0.3f, 0.3f);
        save(out, "Sounds/levelup", t, 0.75f);
    }
    {
        Track t(kRate, 0.25f);
        t.add({0, 0.06f, 200, 95, Wave::Sine, 0.7f, {0.003f, 0.12f, 0, 0.05f, 2}});
        Rng rng("settle");
        t.noise(rng, 0, 0.05f, 0.25f, pluck(0.05f, 0.02f), 900, 0);
        save(out, "Sounds/settle", t, 0.65f);
    }
    {
        Track t(kRate, 0.45f);
        Rng rng("panel_open");
        t.noise(rng, 0, 0.18f, 0.35f, {0.08f, 0.1f, 0, 0.05f, 1.5f}, 800, 200, 4000);
        // The two notes rise for opening; the closing sound below falls from 84 to 77 instead.
        t.add({0.12f, 0.05f, noteHz(79), 0, Wave::Sine, 0.35f, pluck(0.25f, 0.08f)});
        t.add({0.17f, 0.05f, noteHz(84), 0, Wave::Sine, 0.35f, pluck(0.25f, 0.08f)});
        save(out, "Sounds/panel_open", t, 0.6f);
    }
    {
        Track t(kRate, 0.4f);
        Rng rng("panel_close");
        t.noise(rng, 0, 0.16f, 0.35f, {0.02f, 0.14f, 0, 0.05f, 1.5f}, 4000, 200, 700);
        t.add({0.05f, 0.05f, noteHz(84), 0, Wave::Sine, 0.3f, pluck(0.2f, 0.08f)});
        t.add({0.1f, 0.05f, noteHz(77), 0, Wave::Sine, 0.3f, pluck(0.2f, 0.08f)});
        save(out, "Sounds/panel_close", t, 0.6f);
    }
}

// Eight bars at 100 beats a minute (19.2 s): C Am F G C Am Dm7 G7, a soft pad, a plucked arpeggio,
// a round bass and a simple pentatonic tune. The track wraps, so every tail lands in the loop's start.
void music(AssetWriter& out) {
    const float beat = 0.6f, bar = beat * 4;
    const int bars = 8;
    Track t(kRate, bar * bars, true);
    // Each row must start with the chord's root, because the bass line is derived from the first
    // entry.
    const int chords[bars][4] = {{60, 64, 67, 71}, {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 62, 67},
                                 {60, 64, 67, 71}, {57, 60, 64, 67}, {50, 53, 57, 60}, {55, 59, 62, 65}};
    // Used by the tune alone; the shaker has its own seeds. Adding or removing a draw changes
    // every later choice in the melody.
    Rng rng("bgm_loop");
    for (int b = 0; b < bars; ++b) {
        float s = b * bar;
        // The pad is held for 2.2 of the bar's 2.4 seconds, and its release blurs into the next
        // chord.
        for (int k = 0; k < 4; ++k)
            t.add({s,
                   bar - 0.2f,
                   noteHz(chords[b][k]),
                   0,
                   Wave::Triangle,
                   0.05f,
                   {0.35f, 0.8f, 0.6f, 0.7f, 1.5f},
                   4,
                   0.003f,
                   0.3f});
        // Two octaves below the chord, so 60 becomes 36.
        int root = chords[b][0] - 24;
        // Notes on the first and third beats last 1.5 beats, so the second ends just as the fifth
        // above the root leads into the next bar at beat 3.5.
        for (int q : {0, 2})
            t.add({s + q * beat,
                   beat * 1.5f,
                   noteHz(root),
                   0,
                   Wave::Sine,
                   0.22f,
                   {0.01f, 0.6f, 0.3f, 0.2f, 2}});
        t.add({s + 3.5f * beat, beat * 0.4f, noteHz(root + 7), 0, Wave::Sine, 0.12f, pluck(0.25f)});
        // Indexes into the chord's four notes, one per half beat. Over the first chord it begins
        // 72, 79, 76, 83 after the octave shift.
        const int arp[8] = {0, 2, 1, 3, 2, 1, 3, 2};
        for (int e = 0; e < 8; ++e) {
            int n = chords[b][arp[e]] + 12;
            t.add({s + e * beat * 0.5f, 0.05f, noteHz(n), 0, Wave::Sine, 0.06f, pluck(0.3f, 0.1f)});
            // The seed differs for each of the 64 half beats, so the ticks are not identical; they
            // sound on the off-beats only.
            Rng shaker(uint64_t(b * 8 + e) * 7919u + 1);
            if (e % 2 == 1) t.noise(shaker, s + e * beat * 0.5f, 0.03f, 0.035f, pluck(0.04f, 0.02f), 0, 5000);
        }
        t.add({s, 0.05f, 110, 45, Wave::Sine, 0.18f, {0.002f, 0.15f, 0, 0.05f, 2}});
    }
    // The tune: on each beat pick a note of the pentatonic scale near the last one, preferring the
    // chord's tones on the first and third beats; rest now and then, hold the end of each phrase.
    const int scale[] = {67, 69, 72, 74, 76, 79, 81, 84};
    // A position in the scale, not a pitch. It carries over from bar to bar, so the tune moves on
    // from its last note.
    int idx = 3;
    for (int b = 0; b < bars; ++b) {
        for (int q = 0; q < 4; ++q) {
            float s = b * bar + q * beat;
            // Every second bar closes a phrase: the note on its third beat is held for 1.8 beats,
            // so the fourth is skipped. That note is exempt from the random rest.
            bool phraseEnd = (b % 2 == 1) && q >= 2;
            if (phraseEnd && q == 3) continue;
            if (!phraseEnd && rng.chance(0.12f)) continue;
            // The clamp keeps the index inside the eight-note scale; the limit 7 here and below
            // must follow any change in its length.
            idx = std::clamp(idx + rng.range(-2, 3), 0, 7);
            if (q % 2 == 0) {
                // Nudge onto a chord tone (same pitch class as one of the chord's notes).
                for (int tries = 0; tries < 3; ++tries) {
                    bool tone = false;
                    // Differences may be negative, but a remainder of zero still marks the same
                    // pitch class.
                    for (int k = 0; k < 4; ++k)
                        tone = tone || (scale[idx] - chords[b][k]) % 12 == 0;
                    if (tone) break;
                    // Steps towards the middle of the scale. Over the G chord, 76 matches nothing
                    // and moves to 74, which is an octave above 62. After three moves the note is
                    // accepted as it stands.
                    idx = std::clamp(idx + (idx < 4 ? 1 : -1), 0, 7);
                }
            }
            float len = phraseEnd ? beat * 1.8f : (rng.chance(0.3f) ? beat * 0.45f : beat * 0.85f);
            float hz = noteHz(scale[idx]);
            t.add({s, len, hz, 0, Wave::Sine, 0.16f, {0.01f, 0.3f, 0.45f, 0.25f, 2}, 5, 0.004f});
            t.add({s, len, hz * 2, 0, Wave::Triangle, 0.035f, {0.01f, 0.2f, 0.2f, 0.2f, 2}, 0, 0, 0.5f});
            // True only for the 0.45-beat length; a neighbouring scale note then fills the second
            // half of the beat. At either end of the scale the clamp may repeat the same note.
            if (len < beat * 0.5f) {
                int next = std::clamp(idx + (rng.chance(0.5f) ? 1 : -1), 0, 7);
                t.add({s + beat * 0.5f,
                       beat * 0.4f,
                       noteHz(scale[next]),
                       0,
                       Wave::Sine,
                       0.13f,
                       {0.01f, 0.25f, 0.4f, 0.2f, 2},
                       5,
                       0.004f});
                // The next beat's step starts from this extra note.
                idx = next;
            }
        }
    }
    // Added once the whole arrangement is in place, so pad, bass and tune share the same echo.
    t.echo(0.45f, 0.28f, 0.22f);
    save(out, "Music/bgm_loop", t, 0.7f, true);
}

} // namespace

void synthesiseSounds(AssetWriter& out) {
    effects(out);
    music(out);
}

} // namespace artgen

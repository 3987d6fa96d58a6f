// The five sound effects, synthesized from sine partials with smooth envelopes so that none
// starts or ends with a click.
#include <algorithm>
#include <cmath>
#include <vector>

#include "game/GameArt.h"

namespace {

constexpr int kRate = 44100;
constexpr float kTwoPi = 6.2831853f;
constexpr float kAttack = 0.004f;  // seconds
constexpr float kPeak = 0.55f;

struct Note {
    float start;      // seconds
    float length;     // seconds
    float frequency;  // Hz at the start
    float glideTo;    // Hz at the end (same as frequency for a steady note)
    float gain;
    float decay;     // exponential decay rate per second
    float overtone;  // share of the second partial
};

// Sums the notes into a clip whose length fits the last note's end.
void synthesize(SoundClip& clip, const std::vector<Note>& notes) {
    float end = 0;
    for (const Note& n : notes) end = std::max(end, n.start + n.length);
    clip.sampleRate = kRate;
    clip.samples.assign(static_cast<std::size_t>(end * kRate) + 1, 0.0f);
    for (const Note& n : notes) {
        const int first = static_cast<int>(n.start * kRate);
        const int count = static_cast<int>(n.length * kRate);
        float phase = 0;
        for (int i = 0; i < count; ++i) {
            float t = static_cast<float>(i) / kRate;
            float u = t / n.length;
            // (A steady note skips the power: pow(1, u) is 1 exactly, so the samples are alike.)
            float f = n.glideTo == n.frequency ? n.frequency
                                               : n.frequency * std::pow(n.glideTo / n.frequency, u);
            phase += kTwoPi * f / kRate;
            float attack = std::min(t / kAttack, 1.0f);
            float release = std::min((n.length - t) / 0.02f, 1.0f);  // fade out over the last 20 ms
            float envelope = attack * release * std::exp(-n.decay * t);
            float wave = std::sin(phase) + n.overtone * std::sin(2 * phase);
            clip.samples[static_cast<std::size_t>(first + i)] += n.gain * envelope * wave;
        }
    }
    float peak = 0;
    for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
    if (peak > 0)
        for (float& s : clip.samples) s *= kPeak / peak;
}

}  // namespace

// The clip gets a maker that synthesizes the notes into the clip it is given.
void makeOnDemand(SoundClip& clip, std::vector<Note> notes) {
    clip.sampleRate = kRate;
    clip.make = [notes = std::move(notes)](SoundClip& into) { synthesize(into, notes); };
}

void synthesizeClips(GameAssets& a) {
    // Each clip is made when first played (sound starts with the first gesture on a page).
    // A short, soft tick.
    makeOnDemand(a.click, {{0, 0.05f, 1800, 1500, 1, 70, 0.2f}});
    // Two bell-like notes for the menu.
    makeOnDemand(a.menuClip, {{0, 0.45f, 659.3f, 659.3f, 1, 7, 0.3f},
                              {0.07f, 0.5f, 987.8f, 987.8f, 0.8f, 7, 0.3f}});
    // Rising "correct": C6 then G6.
    makeOnDemand(a.correct, {{0, 0.12f, 1046.5f, 1046.5f, 1, 12, 0.25f},
                             {0.08f, 0.22f, 1568.0f, 1568.0f, 1, 10, 0.25f}});
    // A low falling tone.
    makeOnDemand(a.fail, {{0, 0.32f, 220, 150, 1, 6, 0.45f}, {0, 0.32f, 223, 152, 0.5f, 6, 0.2f}});
    // Completion: a quick arpeggio into a held chord.
    makeOnDemand(a.levelCompleted, {{0.00f, 0.16f, 523.3f, 523.3f, 0.8f, 8, 0.25f},
                                    {0.09f, 0.16f, 659.3f, 659.3f, 0.8f, 8, 0.25f},
                                    {0.18f, 0.16f, 784.0f, 784.0f, 0.8f, 8, 0.25f},
                                    {0.27f, 0.60f, 1046.5f, 1046.5f, 0.9f, 4, 0.25f},
                                    {0.27f, 0.60f, 784.0f, 784.0f, 0.5f, 4, 0.2f},
                                    {0.27f, 0.60f, 659.3f, 659.3f, 0.4f, 4, 0.2f}});
}

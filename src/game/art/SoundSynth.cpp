// The five sound effects, synthesized from sine partials with smooth envelopes so that none
// starts or ends with a click.
#include <algorithm>
#include <cmath>
#include <vector>

#include "game/art/GameArt.h"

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

// Sums the notes into a clip whose length fits the last note's end. The phase turns by a small
// step each sample and the decay shrinks by a constant share, so a sample costs a few
// multiplications (in double: the turning keeps its length over a whole note).
void synthesize(SoundClip& clip, const std::vector<Note>& notes) {
    float end = 0;
    for (const Note& n : notes) end = std::max(end, n.start + n.length);
    clip.sampleRate = kRate;
    clip.samples.assign(static_cast<std::size_t>(end * kRate) + 1, 0.0f);
    for (const Note& n : notes) {
        const int first = static_cast<int>(n.start * kRate);
        const int count = static_cast<int>(n.length * kRate);
        const double glidePerSample =
            std::pow(static_cast<double>(n.glideTo) / n.frequency, 1.0 / (n.length * kRate));
        const double decayPerSample = std::exp(-static_cast<double>(n.decay) / kRate);
        double frequency = n.frequency, decay = 1;
        double sine = 0, cosine = 1;  // of the phase
        for (int i = 0; i < count; ++i) {
            const double step = kTwoPi * frequency / kRate;  // a few hundredths of a radian
            const double step2 = step * step;
            const double stepSine = step * (1 - step2 / 6 * (1 - step2 / 20));
            const double stepCosine = 1 - step2 / 2 * (1 - step2 / 12 * (1 - step2 / 30));
            const double turned = sine * stepCosine + cosine * stepSine;
            cosine = cosine * stepCosine - sine * stepSine;
            sine = turned;
            frequency *= glidePerSample;

            const float t = static_cast<float>(i) / kRate;
            const float attack = std::min(t / kAttack, 1.0f);
            const float release = std::min((n.length - t) / 0.02f, 1.0f);  // the last 20 ms fade
            const double envelope = attack * release * decay;
            decay *= decayPerSample;
            const double wave = sine + n.overtone * 2 * sine * cosine;  // sin 2x = 2 sin x cos x
            clip.samples[static_cast<std::size_t>(first + i)] +=
                static_cast<float>(n.gain * envelope * wave);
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
    makeOnDemand(a.clips.click, {{0, 0.05f, 1800, 1500, 1, 70, 0.2f}});
    // Two bell-like notes for the menu.
    makeOnDemand(a.clips.menuClip, {{0, 0.45f, 659.3f, 659.3f, 1, 7, 0.3f},
                                    {0.07f, 0.5f, 987.8f, 987.8f, 0.8f, 7, 0.3f}});
    // Rising "correct": C6 then G6.
    makeOnDemand(a.clips.correct, {{0, 0.12f, 1046.5f, 1046.5f, 1, 12, 0.25f},
                                   {0.08f, 0.22f, 1568.0f, 1568.0f, 1, 10, 0.25f}});
    // A low falling tone.
    makeOnDemand(a.clips.fail,
                 {{0, 0.32f, 220, 150, 1, 6, 0.45f}, {0, 0.32f, 223, 152, 0.5f, 6, 0.2f}});
    // Completion: a quick arpeggio into a held chord.
    makeOnDemand(a.clips.levelCompleted, {{0.00f, 0.16f, 523.3f, 523.3f, 0.8f, 8, 0.25f},
                                          {0.09f, 0.16f, 659.3f, 659.3f, 0.8f, 8, 0.25f},
                                          {0.18f, 0.16f, 784.0f, 784.0f, 0.8f, 8, 0.25f},
                                          {0.27f, 0.60f, 1046.5f, 1046.5f, 0.9f, 4, 0.25f},
                                          {0.27f, 0.60f, 784.0f, 784.0f, 0.5f, 4, 0.2f},
                                          {0.27f, 0.60f, 659.3f, 659.3f, 0.4f, 4, 0.2f}});
}

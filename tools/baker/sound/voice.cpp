/*
 * Plays one note on an instrument by building each of its layers and mixing them. A layer is
 * oscillated, filtered, shaped by its envelope and tremolo, and brought to a peak of 1 before it
 * is added at its delay. Its gain therefore sets its share of the mix whatever its waveform or
 * filters did to its level. The mix is brought to a peak of 1 again at the end.
 */
#include "voice.h"

#include <algorithm>
#include <cmath>

#include "filter.h"
#include "oscillator.h"

namespace baker {
namespace {

constexpr float kConcertPitch = 69.0f;
constexpr float kConcertHz = 440.0f;

float Lifetime(const Envelope& envelope, float held) {
    const float rung = envelope.attack + envelope.decay;
    // Without a release the layer rings out by itself, however long the note is held.
    if (!envelope.release) return rung;
    const float released = held + *envelope.release;
    // With no sustain there is nothing left to hear after the decay, so the earlier end counts: an
    // attack of 0.01, a decay of 0.2, a hold of 1 and a release of 0.1 give 0.21 seconds, not 1.1.
    return envelope.sustain > 0.0f ? released : std::min(rung, released);
}

void ApplyEnvelope(Mono& samples, const Envelope& envelope, float held) {
    const std::size_t attackEnd = Frames(envelope.attack);
    const std::size_t releaseStart = envelope.release ? Frames(held) : samples.size();
    const float decayStep = DecayPerFrame(envelope.decay);
    const float releaseStep = DecayPerFrame(envelope.release.value_or(1.0f));
    float decayed = 1.0f;
    float released = 1.0f;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // An attack of no frames goes straight to 1, without a division by zero.
        const float rise = i < attackEnd ? static_cast<float>(i) / static_cast<float>(attackEnd) : 1.0f;
        if (i >= attackEnd) decayed *= decayStep;
        if (i >= releaseStart) released *= releaseStep;
        // The rise is eased at both ends and passes 0.5 halfway. The decay runs from 1 towards the
        // sustain level, and the release multiplies whatever has been reached, so it may begin
        // during the attack.
        samples[i] *= rise * rise * (3.0f - 2.0f * rise) * std::lerp(envelope.sustain, 1.0f, decayed) * released;
    }
}

void ApplyTremolo(Mono& samples, const Tremolo& tremolo) {
    if (tremolo.depth == 0.0f) return;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float dip = 0.5f - 0.5f * std::cos(kTurn * tremolo.hz * static_cast<float>(i) / kRate);
        samples[i] *= 1.0f - tremolo.depth * dip;
    }
}

Stereo Normalised(Stereo sound) {
    // Silence has no peak to divide by and is left as it is.
    if (const float peak = sound.Peak(); peak > 0.0f) sound.Scale(1.0f / peak);
    return sound;
}

Stereo Sound(const Layer& layer, const Note& note, float tuning, Noise& noise) {
    // A layer with its own frequency ignores the note's pitch but is still detuned. Otherwise
    // pitch 69 is 440 Hz, and 81 at a ratio of 1 is 880.
    const float hz = layer.hz.value_or(kConcertHz * RatioOfSemitones(note.pitch - kConcertPitch) * layer.ratio);
    Mono samples = Oscillate(layer, hz * tuning, Frames(Lifetime(layer.envelope, note.seconds)), noise);
    for (const Filter& filter : layer.filters) ApplyFilter(samples, filter, tuning);
    ApplyEnvelope(samples, layer.envelope, note.seconds);
    ApplyTremolo(samples, layer.tremolo);
    return Normalised({samples, samples});
}

}  // namespace

Stereo Voice(const Instrument& instrument, const Note& note, float detune, Noise& noise) {
    Stereo voice;
    for (const Layer& layer : instrument) {
        voice.Add(Sound(layer, note, RatioOfSemitones(detune), noise), Frames(layer.delay), layer.gain, layer.pan);
    }
    return Normalised(std::move(voice));
}

}  // namespace baker

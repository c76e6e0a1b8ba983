/*
 * Makes the bare wave of a layer in one of three ways: noise, a plucked string, or a periodic
 * shape. The periodic one adds up cycles frame by frame, so a change of pitch never makes the
 * phase jump. Bend, slide, vibrato and modulator act on periodic waves alone. Noise and strings
 * draw from the caller's stream, so the order of calls affects the result.
 */
#include "oscillator.h"

#include <algorithm>
#include <cmath>

namespace baker {
namespace {

constexpr std::size_t kFramesPerTuning = 8;
constexpr float kHighestStep = 0.45f;
constexpr float kPluckPoint = 0.22f;
constexpr float kPluckScratch = 0.18f;

float SemitonesAt(const Layer& layer, float time) {
    const Vibrato& vibrato = layer.vibrato;
    // An onset of 0 is never divided by, since time is not below 0.
    const float onset = time < vibrato.onset ? time / vibrato.onset : 1.0f;
    return layer.bend.semitones * std::exp(-time / layer.bend.seconds) + layer.slide * time +
           onset * vibrato.semitones * std::sin(kTurn * vibrato.hz * time);
}

// The drop is rounded off over one frame on each side, or it would alias.
float Saw(float phase, float step) {
    // At phase 0 this is 1 and `before` is 0, so the wave passes through 0, halfway down the drop.
    const float after = std::max(0.0f, 1.0f - phase / step);
    const float before = std::max(0.0f, 1.0f - (1.0f - phase) / step);
    return 2.0f * phase - 1.0f + after * after - before * before;
}

float Fraction(double cycles) { return static_cast<float>(cycles - std::floor(cycles)); }

float Shape(Wave wave, double cycles, float step) {
    const float phase = Fraction(cycles);
    switch (wave) {
        // The shift by 0.75 makes the triangle start at 0 and rise to 1 at a quarter cycle, like
        // the sine.
        case Wave::Triangle: return 4.0f * std::abs(Fraction(cycles + 0.75) - 0.5f) - 1.0f;
        case Wave::Saw: return Saw(phase, step);
        // The ramps of two saws half a cycle apart cancel, which leaves -1 in the first half and 1
        // in the second.
        case Wave::Square: return Saw(phase, step) - Saw(Fraction(cycles + 0.5), step);
        default: return std::sin(kTurn * phase);
    }
}

Mono Periodic(const Layer& layer, float hz, std::size_t frames) {
    Mono samples(frames);
    const Modulator& modulator = layer.modulator;
    const float depthDecay = DecayPerFrame(modulator.decay);
    // From radians to cycles, the unit of the phase below.
    float depth = modulator.depth / kTurn;
    float step = 0.0f;
    double cycles = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        if (i % kFramesPerTuning == 0) {
            const float semitones = SemitonesAt(layer, static_cast<float>(i) / kRate);
            step = std::min(hz * RatioOfSemitones(semitones) / kRate, kHighestStep);
        }
        const float push = depth > 0.0f ? depth * Shape(Wave::Sine, cycles * modulator.ratio, step) : 0.0f;
        samples[i] = Shape(layer.wave, cycles + push, step);
        cycles += step;
        depth *= depthDecay;
    }
    return samples;
}

// A pluck that runs round a delay line of one period, losing some treble on every lap.
Mono PluckedString(float hz, std::size_t frames, Noise& noise) {
    const float period = kRate / hz;
    const float lap = period - 1.0f;  // the smoothing below delays by one frame more
    // A lap of 99.5 frames gives 99 whole ones and a part of 0.5, read halfway between two
    // samples.
    const auto whole = static_cast<std::size_t>(lap);
    const float part = lap - static_cast<float>(whole);
    Mono samples(frames);
    const auto past = [&](std::size_t i) { return std::lerp(samples[i - whole], samples[i - whole - 1], part); };
    for (std::size_t i = 0; i < frames; ++i) {
        // The smoothing reaches back whole + 3 frames, so that many must be filled by the pluck
        // first.
        if (i < whole + 3) {
            // Subtracting the pluck point centres the pulse: 0.78 for 22 % of the period and -0.22
            // for the rest average 0.
            const float pulse = Fraction(static_cast<float>(i) / period) < kPluckPoint ? 1.0f : 0.0f;
            samples[i] = pulse - kPluckPoint + kPluckScratch * noise.Signed();
        } else {
            // The weights add up to 1, so slow movement keeps its level while treble fades.
            samples[i] = 0.25f * (past(i) + 2.0f * past(i - 1) + past(i - 2));
        }
    }
    return samples;
}

Mono White(std::size_t frames, Noise& noise) {
    Mono samples(frames);
    for (float& sample : samples) sample = noise.Signed();
    return samples;
}

}  // namespace

Mono Oscillate(const Layer& layer, float hz, std::size_t frames, Noise& noise) {
    if (layer.wave == Wave::Noise) return White(frames, noise);
    // The cap keeps the period above 2.2 frames and the lap above 1; a shorter lap would read the
    // sample being made.
    if (layer.wave == Wave::String) return PluckedString(std::min(hz, kRate * kHighestStep), frames, noise);
    return Periodic(layer, hz, frames);
}

}  // namespace baker

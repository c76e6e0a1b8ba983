/*
 * Holds the arithmetic on two-channel sound, along with the conversions from seconds, decibels and
 * semitones that the synthesis counts in. Both channels are kept equally long, as the loops take
 * their length from the left one alone.
 */
#include "stereo.h"

#include <algorithm>
#include <cmath>

namespace baker {

void Stereo::Resize(std::size_t frames) {
    left.resize(frames);
    right.resize(frames);
}

float Stereo::Peak() const {
    float peak = 0.0f;
    for (std::size_t i = 0; i < Size(); ++i) peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    return peak;
}

void Stereo::Scale(float gain) {
    for (float& sample : left) sample *= gain;
    for (float& sample : right) sample *= gain;
}

void Stereo::Add(const Stereo& other, std::size_t at, float gain, float pan) {
    Resize(std::max(Size(), at + other.Size()));
    pan = std::clamp(pan, -1.0f, 1.0f);
    // The squares of the two gains add up to the same total at any pan: 1 and 1 in the middle, 0
    // and about 1.41 at the far right.
    const float leftGain = gain * std::sqrt(1.0f - pan);
    const float rightGain = gain * std::sqrt(1.0f + pan);
    for (std::size_t i = 0; i < other.Size(); ++i) {
        left[at + i] += other.left[i] * leftGain;
        right[at + i] += other.right[i] * rightGain;
    }
}

std::size_t Frames(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }

float GainOfDb(float decibels) { return std::pow(10.0f, decibels / 20.0f); }

float RatioOfSemitones(float semitones) { return std::exp2(semitones / 12.0f); }

float DecayPerFrame(float seconds) { return GainOfDb(-60.0f / (seconds * kRate)); }

}  // namespace baker

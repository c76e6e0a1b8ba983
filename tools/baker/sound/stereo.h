#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/wave_file.h"

namespace baker {

using Mono = std::vector<float>;

inline constexpr float kRate = engine::kSampleRate;
inline constexpr float kTurn = 6.28318531f;

struct Stereo {
    Mono left;
    Mono right;

    std::size_t Size() const { return left.size(); }
    void Resize(std::size_t frames);
    float Peak() const;
    void Scale(float gain);

    // Mixes `other` in from frame `at` on, growing as needed. `pan` is -1 (left) to 1 (right).
    void Add(const Stereo& other, std::size_t at, float gain, float pan = 0.0f);
};

std::size_t Frames(double seconds);
float GainOfDb(float decibels);
float RatioOfSemitones(float semitones);

// The factor that, applied once a frame, takes a level down by 60 dB in `seconds`.
float DecayPerFrame(float seconds);

}  // namespace baker

/*
 * Filters a buffer in place with a single TwoPole, whose state runs on from sample to sample. A
 * sweep retunes it every few frames, which changes the coefficients and leaves that state alone.
 */
#include "filter.h"

#include <algorithm>
#include <cmath>

namespace baker {
namespace {

constexpr std::size_t kFramesPerTuning = 16;
constexpr float kHighestHz = 0.45f * kRate;

// A state-variable filter with trapezoidal integrators, which stays stable while it is swept.
class TwoPole {
public:
    explicit TwoPole(float q) : damping_(1.0f / q) {}

    void Tune(float hz) {
        // The cap keeps the angle at 0.225 of a turn or less; at a quarter turn the tangent has no
        // bound.
        slope_ = std::tan(0.5f * kTurn * std::min(hz, kHighestHz) / kRate);
        feedback_ = 1.0f / (1.0f + slope_ * (slope_ + damping_));
    }

    float Step(float input, Pass pass) {
        const float band = feedback_ * (bandState_ + slope_ * (input - lowState_));
        const float low = lowState_ + slope_ * band;
        bandState_ = 2.0f * band - bandState_;
        lowState_ = 2.0f * low - lowState_;
        if (pass == Pass::Low) return low;
        return pass == Pass::Band ? band : input - damping_ * band - low;
    }

private:
    float damping_;
    float slope_ = 0.0f;
    float feedback_ = 0.0f;
    float bandState_ = 0.0f;
    float lowState_ = 0.0f;
};

float HzAt(const Filter& filter, float time) {
    // Moves evenly in pitch rather than in Hz: from 4000 to 1000 Hz, it has reached about 1665 Hz
    // after `seconds`.
    return filter.hz * std::pow(filter.from / filter.hz, std::exp(-time / filter.seconds));
}

}  // namespace

void ApplyFilter(Mono& samples, const Filter& filter, float tuning) {
    TwoPole poles(filter.q);
    poles.Tune(filter.hz * tuning);
    const bool swept = filter.seconds > 0.0f;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (swept && i % kFramesPerTuning == 0) poles.Tune(HzAt(filter, static_cast<float>(i) / kRate) * tuning);
        samples[i] = poles.Step(samples[i], filter.pass);
    }
}

}  // namespace baker

/*
 * Makes the reverberation of a sound with a network of delays. Each channel is first smeared by
 * its own chain of all-pass stages, then both go frame by frame through eight delay lines that
 * feed one another. The lines carry their state from frame to frame, so the frames have to be
 * taken in order.
 */
#include "room.h"

#include <array>

#include "filter.h"

namespace baker {
namespace {

// Lengths in frames; primes, so that the echoes never line up into a pitch.
constexpr std::array<std::size_t, 8> kEchoes = {887, 1109, 1327, 1559, 1801, 2083, 2383, 2719};
constexpr std::array<std::size_t, 3> kLeftDiffusers = {113, 277, 421};
constexpr std::array<std::size_t, 3> kRightDiffusers = {139, 251, 463};
constexpr float kDiffusion = 0.62f;
constexpr float kTrebleKept = 0.6f;
constexpr float kReturnGain = 0.4f;
constexpr Filter kRumbleCut = {.pass = Pass::High, .hz = 220.0f, .q = 0.7f};

class DelayLine {
public:
    explicit DelayLine(std::size_t frames) : ring_(frames) {}

    // Has to be read before Push, which overwrites this very slot. A sample thus comes back
    // exactly as many frames later as the ring is long.
    float Oldest() const { return ring_[cursor_]; }

    void Push(float sample) {
        ring_[cursor_] = sample;
        if (++cursor_ == ring_.size()) cursor_ = 0;
    }

private:
    Mono ring_;
    std::size_t cursor_ = 0;
};

struct Echo {
    DelayLine line;
    float kept;
    float dulled = 0.0f;
};

// All-pass stages smear a click into a burst without colouring it.
void Diffuse(Mono& samples, const std::array<std::size_t, 3>& lengths) {
    ApplyFilter(samples, kRumbleCut);
    for (const std::size_t length : lengths) {
        DelayLine line(length);
        for (float& sample : samples) {
            const float fed = sample + kDiffusion * line.Oldest();
            sample = line.Oldest() - kDiffusion * fed;
            line.Push(fed);
        }
    }
}

// Every echo feeds all the others through a reflection, which by itself loses no energy.
void Bounce(std::vector<Echo>& echoes, float& left, float& right) {
    float sum = 0.0f;
    for (Echo& echo : echoes) {
        // Moves 0.6 of the way to the new value each frame, so a steady 1 is followed as 0.6, 0.84
        // and so on. Fast changes are lost, and more of them on each trip.
        echo.dulled += kTrebleKept * (echo.kept * echo.line.Oldest() - echo.dulled);
        sum += echo.dulled;
    }
    // With eight lines this is a quarter of the sum. If all hold 1, it is 2 and each feeds back 1
    // - 2 = -1: turned over, but as strong as before.
    const float reflected = 2.0f * sum / kEchoes.size();
    const std::array<float, 2> input = {left, right};
    std::array<float, 2> output = {};
    for (std::size_t i = 0; i < kEchoes.size(); ++i) {
        echoes[i].line.Push(input[i % 2] + echoes[i].dulled - reflected);
        output[i / 2 % 2] += i % 2 ? echoes[i].dulled : -echoes[i].dulled;
    }
    left = kReturnGain * output[0];
    right = kReturnGain * output[1];
}

}  // namespace

Stereo Reverberate(Stereo dry, float seconds) {
    // The added silence gives the tail frames to ring in.
    dry.Resize(dry.Size() + Frames(seconds));
    Diffuse(dry.left, kLeftDiffusers);
    Diffuse(dry.right, kRightDiffusers);
    std::vector<Echo> echoes;
    for (const std::size_t length : kEchoes) {
        // Gives the loss for one whole trip, equal to the loss per frame applied `length` times.
        // Long lines lose more on each trip, so all of them die away at the same pace.
        echoes.push_back({DelayLine(length), DecayPerFrame(seconds / static_cast<float>(length))});
    }
    for (std::size_t i = 0; i < dry.Size(); ++i) Bounce(echoes, dry.left[i], dry.right[i]);
    return dry;
}

}  // namespace baker

/*
 * Computes eased progress from one formula per family. EaseIn holds only the In form, and Eased
 * mirrors it for Out and joins two halves for InOut. Eased answers for the ends itself, so the
 * formulas need not be exact there.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

// The order of both enums must follow that of Ease, since Eased casts numbers to them.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
enum class Direction { In, Out, InOut, Count };

// Four parabolic hops, each a quarter as high as the one before.
float Landing(float t) {
    const float x = t * 2.75f;
    // A hop is 1 - height at its apex and 1 where it lands: the second, around 1.5, runs from x =
    // 1 to x = 2.
    const auto hop = [x](float apex, float height) { return (x - apex) * (x - apex) + 1.0f - height; };
    if (x < 1.0f) return hop(0.0f, 1.0f);
    if (x < 2.0f) return hop(1.5f, 1.0f / 4.0f);
    if (x < 2.5f) return hop(2.25f, 1.0f / 16.0f);
    return hop(2.625f, 1.0f / 64.0f);
}

float EaseIn(Family family, float t, float overshoot) {
    constexpr float kElasticPeriod = 0.3f;
    switch (family) {
        case Family::Sine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        // Starts at 2^-10 rather than 0.
        case Family::Expo: return std::exp2(10.0f * (t - 1.0f));
        case Family::Circ: return 1.0f - std::sqrt(1.0f - t * t);
        // Runs below 0 at first, with the default overshoot until t is about 0.63.
        case Family::Back: return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Family::Elastic: return std::exp2(10.0f * (t - 1.0f)) * std::cos((t - 1.0f) * 2.0f * kPi / kElasticPeriod);
        // Landing describes the end of the movement, so it is turned round to serve as an In form.
        case Family::Bounce: return 1.0f - Landing(1.0f - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
    if (ease == Ease::Linear || t <= 0.0f || t >= 1.0f) return Clamp01(t);
    // OutCubic is 8, and 7 = 2 * 3 + 1 gives family 2, Cubic, and direction 1, Out.
    const auto [family, direction] = std::div(static_cast<int>(ease) - 1, static_cast<int>(Direction::Count));
    const auto in = [&](float time) { return EaseIn(static_cast<Family>(family), time, overshoot); };
    switch (static_cast<Direction>(direction)) {
        case Direction::In: return in(t);
        case Direction::Out: return 1.0f - in(1.0f - t);
        // The halves meet at 0.5. InOutQuad gives 0.125 at t = 0.25 and 0.875 at t = 0.75.
        default: return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
    }
}

}  // namespace engine

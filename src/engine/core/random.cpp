/*
 * Each stream is one 64-bit state that Bits steps and scrambles into 32 random bits. The other
 * draws all come down to Bits, by way of Value or Index, so the number and order of calls decide
 * what a stream yields next. The two shared streams are run statics and start from the default
 * seed until SeedStreams replaces them.
 */
#include "engine/core/random.h"

#include "engine/core/run_static.h"

namespace engine {
namespace {

RunStatic<Random> gameStream;
RunStatic<Random> decorStream;

// The SplitMix64 finaliser: neighbouring inputs give unrelated outputs.
uint64_t Scramble(uint64_t bits) {
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

}  // namespace

Random::Random(uint64_t seed) : state_(Scramble(seed)) {}

Random& Random::Game() { return *gameStream; }
Random& Random::Decor() { return *decorStream; }

// The complement gives decoration a different starting state, so the two streams do not run in
// step.
void Random::SeedStreams(uint64_t seed) {
    *gameStream = Random(seed);
    *decorStream = Random(~seed);
}

uint32_t Random::Bits() {
    constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    return static_cast<uint32_t>(Scramble(state_ += kGoldenRatio) >> 32);
}

// A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and rounding cannot lift it to
// 1.
float Random::Value() { return static_cast<float>(Bits() >> 8) * 0x1p-24f; }

float Random::Range(float from, float to) { return LerpUnclamped(from, to, Value()); }

int Random::Int(int min, int end) {
    // Widened first, since the span from INT_MIN to INT_MAX overflows int. An empty range still
    // uses up a draw.
    const int64_t count = std::max<int64_t>(0, int64_t{end} - min);
    return static_cast<int>(min + static_cast<int64_t>(Index(static_cast<size_t>(count))));
}

// Scales the bits to the count without a division: a count of 6 and bits of 0x80000000 give 3.
size_t Random::Index(size_t count) { return static_cast<size_t>((uint64_t{Bits()} * count) >> 32); }

float Random::Normal(float mean, float deviation) {
    // 1 - Value() lies in (0, 1], so the logarithm is never taken of zero.
    const float radius = std::sqrt(-2.0f * std::log(1.0f - Value()));
    return mean + deviation * radius * std::cos(Range(0.0f, 2.0f * kPi));
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * kPi);
    // The root spreads the points evenly by area; a plain radius would crowd them at the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * kPi);
    const float radius = std::sqrt(1.0f - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace engine

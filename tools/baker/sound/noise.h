#pragma once

#include <cstdint>
#include <string_view>

namespace baker {

// A random stream seeded by a name, so that a sound bakes the same whatever else is edited.
class Noise {
public:
    explicit Noise(std::string_view name) {
        for (const char letter : name) state_ = (state_ ^ static_cast<std::uint8_t>(letter)) * kMultiplier;
    }

    // Uniform in [0, 1).
    float Unit() {
        state_ = state_ * kMultiplier + kIncrement;
        return static_cast<float>(state_ >> 40) * 0x1p-24f;
    }

    float Between(float low, float high) { return low + (high - low) * Unit(); }
    float Signed() { return Between(-1.0f, 1.0f); }

private:
    static constexpr std::uint64_t kMultiplier = 6364136223846793005u;
    static constexpr std::uint64_t kIncrement = 1442695040888963407u;

    std::uint64_t state_ = kIncrement;
};

}  // namespace baker

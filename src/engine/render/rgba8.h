/*
 * Converts between float colours and four bytes, clamping and rounding on the way in, so a round
 * trip may shift a channel slightly.
 */
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/color.h"

namespace engine {

// A colour packed as pixels and vertices store it. Alpha is straight, not premultiplied.
struct Rgba8 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Rgba8() = default;
    constexpr Rgba8(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr Rgba8(const Color& color) : r(Pack(color.r)), g(Pack(color.g)), b(Pack(color.b)), a(Pack(color.a)) {}

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    bool operator==(const Rgba8&) const = default;

private:
    static constexpr std::uint8_t Pack(float channel) {
        // Adding 0.5 rounds to nearest: 0.5 gives 127.5, then 128. Clamping comes first because
        // converting a float outside the byte's range is undefined; NaN ends as 0.
        return static_cast<std::uint8_t>(std::min(std::max(0.0f, channel), 1.0f) * 255.0f + 0.5f);
    }
};

inline constexpr Rgba8 kClearPixel{0, 0, 0, 0};

}  // namespace engine

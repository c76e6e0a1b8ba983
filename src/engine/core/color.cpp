/*
 * Converts colours from HSV and hex text to floats, and from floats to packed bytes.
 */
#include "engine/core/color.h"

#include <array>
#include <bit>
#include <charconv>

#include "engine/core/math.h"

namespace engine {

// The hue wraps, so 0 and 1 are both red. At hue 1/3, full saturation and value, k is 1, 5 and 3,
// which gives 0, 1 and 0: green.
Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float sector) {
        const float k = std::fmod(sector + glm::fract(hue) * 6.0f, 6.0f);
        return value * (1.0f - saturation * Clamp01(std::min(k, 4.0f - k)));
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f)};
}

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == sizeof("#RRGGBBAA") - 1;
    if (!text.starts_with('#') || !(hasAlpha || text.size() == sizeof("#RRGGBB") - 1)) return std::nullopt;
    uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so it must have reached the end.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    return hasAlpha ? Hex(digits >> 8, static_cast<float>(digits & 0xFF) / 255.0f) : Hex(digits);
}

uint32_t Color::Packed() const {
    // Adding a half rounds to the nearest byte: 0.5 becomes 128.
    const auto byte = [](float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255.0f + 0.5f); };
    return std::bit_cast<uint32_t>(std::array{byte(r), byte(g), byte(b), byte(a)});
}

}  // namespace engine

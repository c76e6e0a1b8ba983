/*
 * Turns typed text into numbers or vectors and formats them back. The parsers go through Finite,
 * which reports failure as an empty optional; the callers log it and fall back to zero, so no
 * error reaches whoever asked.
 */
#include "debug/debug_input.h"

#include "engine/core/log.h"
#include "engine/core/parse_number.h"

namespace DebugInput {
namespace {

using namespace engine;

// Rejects infinity and NaN even when the text parses as such.
template <class T>
std::optional<T> Finite(std::string_view text) {
    const std::optional<T> value = ParseNumber<T>(text);
    return value && std::isfinite(static_cast<double>(*value)) ? value : std::nullopt;
}

// Spaces around the number are trimmed, so " 12 " gives 12.
template <class T>
T ParseOne(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    const std::optional<T> value = Finite<T>(text);
    if (!value) Log::Error("Input string format is incorrect. Should be 'x'.");
    return value.value_or(T());
}

}  // namespace

int ParseInteger(const std::string& text) { return ParseOne<int>(text); }

float ParseFloat(const std::string& text) { return ParseOne<float>(text); }

Vec3 ParseVector(const std::string& text) {
    // Exactly two spaces are required, so a leading or doubled space is refused.
    if (std::ranges::count(text, ' ') != 2) {
        Log::Error("Input string format is incorrect. Should be 'x y z'.");
        return {};
    }
    const size_t first = text.find(' ');
    const size_t second = text.rfind(' ');
    const auto x = Finite<float>(text.substr(0, first));
    // For "1 22 3" the spaces are at 1 and 4, so this takes 4 - 1 - 1 = 2 characters: "22".
    const auto y = Finite<float>(text.substr(first + 1, second - first - 1));
    const auto z = Finite<float>(text.substr(second + 1));
    if (x && y && z) return {*x, *y, *z};
    Log::Error("One or more values could not be parsed as floats.");
    return {};
}

std::string Format(float value) { return fmt::format("{}", value); }

// Single spaces between the parts make the text acceptable to ParseVector.
std::string Format(const Vec3& vector) { return fmt::format("{} {} {}", vector.x, vector.y, vector.z); }

}  // namespace DebugInput

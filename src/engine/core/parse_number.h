#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace engine {

// Empty unless the whole text is one number that fits in T. The locale plays no part.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace engine

#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace engine {

// Empty unless the whole text is one number that fits in T. The locale plays no part.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace engine

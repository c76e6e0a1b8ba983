#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts are UTF-8 in plain strings. A byte that is no part of a valid sequence counts as one
// character, reads as kReplacement, and is kept as it is by everything that returns a string.
namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Removes the first character from a text that is not empty, and returns it.
char32_t Take(std::string_view& text);
void Append(std::string& text, char32_t character);

std::size_t Length(std::string_view text);
// The first `count` characters, or the whole text if it is shorter.
std::string_view Prefix(std::string_view text, std::size_t count);
// Covers the Latin, Greek and Cyrillic alphabets.
std::string ToUpper(std::string_view text);

}  // namespace engine::utf8

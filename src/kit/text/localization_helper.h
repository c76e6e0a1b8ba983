#pragma once

#include <string>
#include <string_view>

namespace Volley::LocalizationHelper {

inline constexpr std::string_view COLOR_TAG = "<color=#FFA312>";
inline constexpr std::string_view COLOR_TAG_END = "</color>";

// Highlights the bracketed part of a translation: "Win <3> games". Only the last ">" ends a highlight.
std::string FormatTextWithColorTag(std::string_view text);

}  // namespace Volley::LocalizationHelper

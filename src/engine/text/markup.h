#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct MarkedCharacter {
    char32_t code = 0;
    std::optional<Color> color;
};

// A text may hold <color=#RRGGBB[AA]>…</color>, which nests, and <lt> for a "<" that opens no tag.
// Anything else between angle brackets is shown as it stands.
namespace Markup {

std::vector<MarkedCharacter> Parse(std::string_view text);
// The text as it reads, without its tags.
std::string Strip(std::string_view text);
// Makes what a player typed safe to put inside a text with tags.
std::string Escape(std::string_view plain);
// In capitals, with the tags still working.
std::string ToUpper(std::string_view text);

}  // namespace Markup
}  // namespace engine

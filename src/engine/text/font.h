#pragma once

#include <cstdint>

namespace engine {

class FontFace;

// Good until the run ends.
struct Glyph {
    // Null only on a host that has none of the fonts.
    const FontFace* face = nullptr;
    std::uint32_t index = 0;
    // In ems.
    float advance = 0.0f;
    // No face has the character, and this is a question mark in its place.
    bool isStandIn = false;
};

// The game's one typeface: the faces of assets/fonts.json, each opened when it is first needed. A character comes
// from the first face that has it, but a face can claim the ideographs of a language, which then all look alike.
namespace Font {

// In ems.
inline constexpr float kCapitalHeight = 0.73f;

Glyph Find(char32_t character);

}  // namespace Font
}  // namespace engine

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/text/font.h"
#include "engine/text/text_format.h"

namespace engine {

struct PlacedGlyph {
    Glyph glyph;
    // Where it starts on its baseline, from the box's bottom left.
    Vec2 pen;
    // From a colour tag.
    std::optional<Color> color;
};

struct TextLayout {
    // One for each character, line feeds apart.
    std::vector<PlacedGlyph> glyphs;
    // The em that the text was shrunk to.
    float size = 0.0f;
    int lineCount = 0;
    // The widest line, and the height of all the lines; one line is an em high.
    Vec2 extent{0.0f};
    // Where a character added to the text would start.
    Vec2 end{0.0f};
    bool overflows = false;
    bool lacksGlyphs = false;
};

// Wraps and shrinks a text to fit a box. A word is cut in two only when shrinking is not enough.
// A side of the box that is 0 sets no limit, and the text is aligned on that edge.
TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 box);

}  // namespace engine

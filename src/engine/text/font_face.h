#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/text/distance_field.h"

namespace engine {

// One font file. Lengths are in ems unless they say otherwise.
class FontFace {
public:
    struct Picture {
        GreyImage coverage;
        // Pixels from the pen to the picture's top left corner, y up.
        int left = 0;
        int top = 0;
    };

    // Null when the file is missing or no font. `thicken` is added to the width of every stroke.
    static std::unique_ptr<FontFace> Open(const std::filesystem::path& file, float thicken);
    ~FontFace();

    // 0 when the face lacks the character.
    std::uint32_t GlyphIndex(char32_t character) const;
    float Advance(std::uint32_t glyph) const;
    Picture Rasterise(std::uint32_t glyph, int pixelsPerEm) const;

private:
    struct Native;

    FontFace(std::unique_ptr<Native> native, float thicken);

    std::unique_ptr<Native> native_;
    float thicken_;
};

}  // namespace engine

/*
 * Reads one font file through FreeType and gives glyph numbers, advances and greyscale pictures.
 * Each FontFace has a FreeType library of its own, held in Native together with the face, so both
 * go when the FontFace does. Thickening is applied to the outline at rasterising time and added to
 * the advance to match.
 */
#include "engine/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

namespace engine {
namespace {

constexpr int kOutlineUnitsPerPixel = 64;

GreyImage CopyOf(const FT_Bitmap& bitmap) {
    GreyImage image{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
    for (int y = 0; y < image.height; ++y) {
        // `pitch` is the step between rows in memory and can be more than the width, so the rows
        // are copied one at a time without their padding.
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        image.pixels.insert(image.pixels.end(), row, row + image.width);
    }
    return image;
}

// Emboldening grows the outline to the right and upwards. Moving it down by half centres it
// vertically again, while the growth to the right is what Advance allows for. For 2 pixels the
// strength is 128 units and the shift 64, one pixel.
void Thicken(FT_Outline& outline, float pixels) {
    const auto strength = static_cast<FT_Pos>(pixels * kOutlineUnitsPerPixel);
    FT_Outline_Embolden(&outline, strength);
    FT_Outline_Translate(&outline, 0, -strength / 2);
}

}  // namespace

struct FontFace::Native {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // The library takes its face with it.
    ~Native() { FT_Done_FreeType(library); }
};

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file, float thicken) {
    auto native = std::make_unique<Native>();
    // FreeType returns 0 for success. The order matters, as the face is made by the library; on
    // failure `native` cleans up on its way out.
    if (FT_Init_FreeType(&native->library) || FT_New_Face(native->library, file.c_str(), 0, &native->face)) return {};
    if (!FT_IS_SCALABLE(native->face)) return {};
    return std::unique_ptr<FontFace>(new FontFace(std::move(native), thicken));
}

FontFace::FontFace(std::unique_ptr<Native> native, float thicken) : native_(std::move(native)), thicken_(thicken) {}

FontFace::~FontFace() = default;

std::uint32_t FontFace::GlyphIndex(char32_t character) const { return FT_Get_Char_Index(native_->face, character); }

float FontFace::Advance(std::uint32_t glyph) const {
    FT_Fixed units = 0;
    FT_Get_Advance(native_->face, glyph, FT_LOAD_NO_SCALE, &units);
    // Unscaled font units, so the result does not depend on the pixel size that Rasterise last
    // set. An advance of 1000 at 2000 units per em, thickened by 0.03, gives 0.53.
    return static_cast<float>(units) / native_->face->units_per_EM + thicken_;
}

// Sets the size on the shared face and loads into its single glyph slot, so the bitmap is copied
// before the next call replaces it. Any failure gives an empty picture.
FontFace::Picture FontFace::Rasterise(std::uint32_t glyph, int pixelsPerEm) const {
    FT_Face face = native_->face;
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm)) return {};
    // Embedded bitmaps are refused because Thicken needs an outline to work on.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    if (thicken_ > 0) Thicken(face->glyph->outline, thicken_ * static_cast<float>(pixelsPerEm));
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) return {};
    return {CopyOf(face->glyph->bitmap), face->glyph->bitmap_left, face->glyph->bitmap_top};
}

}  // namespace engine

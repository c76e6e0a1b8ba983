#pragma once

#include "engine/core/math.h"
#include "engine/render/texture_region.h"
#include "engine/text/font.h"

namespace engine {

// A glyph as a distance field, from which any size and any outline can be drawn sharp.
struct GlyphImage {
    // No texture for a glyph without ink.
    TextureRegion region;
    // Around the pen, in ems, the field's margin included.
    Rect bounds;
};

namespace GlyphAtlas {

// How far from the ink the field reaches, in ems. Its level falls from 0.5 at the edge to 0 there.
inline constexpr float kReach = 0.25f;
inline constexpr int kPixelsPerEm = 56;
inline constexpr int kPageSide = 1024;
// How much the level changes along a page's whole side.
inline constexpr float kLevelPerUv = kPageSide / (2 * kReach * kPixelsPerEm);

// Rasterises the glyph the first time it is asked for.
const GlyphImage& ImageOf(const Glyph& glyph);

}  // namespace GlyphAtlas
}  // namespace engine

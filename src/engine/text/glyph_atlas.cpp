/*
 * Makes a distance field for each glyph on first use and packs the fields into square texture
 * pages. ImageOf looks the glyph up by face and index; a new one is rasterised at double size,
 * halved into a field and handed to Pages, which finds it a place. Only the latest page is filled.
 */
#include "engine/text/glyph_atlas.h"

#include <map>

#include "engine/core/run_static.h"
#include "engine/render/texture.h"
#include "engine/text/font_face.h"

namespace engine::GlyphAtlas {
namespace {

// 0.25 * 56 = 14 pixels on each side of the ink.
constexpr int kMargin = static_cast<int>(kReach * kPixelsPerEm);

// Glyphs are much of a size, so rows filled in order waste little.
class Pages {
public:
    TextureRegion Add(const GreyImage& field) {
        MakeRoom(field.width, field.height);
        page_->UpdateCoverage(left_, top_, field.width, field.height, field.pixels);
        // Page rows run downwards, so the bottom left corner is the one with the larger y.
        const TextureRegion region{page_, Uv(left_, top_ + field.height), Uv(left_ + field.width, top_)};
        left_ += field.width;
        bottom_ = std::max(bottom_, top_ + field.height);
        return region;
    }

private:
    static Vec2 Uv(int x, int y) { return Vec2(x, y) / static_cast<float>(kPageSide); }

    // Moves to a new row below the tallest field so far, then to a new page if the height does not
    // fit. The order matters, since the row change can be what pushes the field off the page.
    void MakeRoom(int width, int height) {
        if (left_ + width > kPageSide) {
            left_ = 0;
            top_ = bottom_;
        }
        if (page_ && top_ + height <= kPageSide) return;
        page_ = Texture::Blank(kPageSide, kPageSide, {.format = TextureFormat::Coverage});
        left_ = top_ = bottom_ = 0;
    }

    TexturePtr page_;
    int left_ = 0;
    int top_ = 0;
    int bottom_ = 0;
};

RunStatic<Pages> pages;
RunStatic<std::map<std::pair<const FontFace*, std::uint32_t>, GlyphImage>> images;

GlyphImage Rasterise(const Glyph& glyph) {
    // Double size, because the distance field halves it back to kPixelsPerEm.
    const FontFace::Picture picture = glyph.face->Rasterise(glyph.index, 2 * kPixelsPerEm);
    if (picture.coverage.pixels.empty()) return {};
    const GreyImage field = HalfSizeDistanceField(picture.coverage, kMargin);
    // From double-size pixels to field pixels, then out by the margin: left 8 and top 80 give (4,
    // 40) and then (-10, 54).
    const Vec2 topLeft = Vec2(picture.left, picture.top) / 2.0f + Vec2(-kMargin, kMargin);
    const Vec2 bottomLeft = topLeft - Vec2(0, field.height);
    const Vec2 topRight = topLeft + Vec2(field.width, 0);
    return {pages->Add(field), {bottomLeft / float{kPixelsPerEm}, topRight / float{kPixelsPerEm}}};
}

}  // namespace

// A null face or a glyph without ink gets an empty entry, which is remembered as well. Map entries
// do not move, so the reference survives later insertions.
const GlyphImage& ImageOf(const Glyph& glyph) {
    const auto [entry, isNew] = images->try_emplace({glyph.face, glyph.index});
    if (isNew && glyph.face) entry->second = Rasterise(glyph);
    return entry->second;
}

}  // namespace engine::GlyphAtlas

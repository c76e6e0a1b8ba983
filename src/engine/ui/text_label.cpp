/*
 * Draws a text as quads cut from distance-field glyph images. SetText and SetFormat drop the
 * cached layout, Typeset makes it again on demand for the rectangle's size, and Build turns it
 * into meshes in up to three layers. New ink or a new letter colour needs new meshes but no new
 * layout, and a change of alpha needs neither.
 */
#include "engine/ui/text_label.h"

#include "engine/core/run_static.h"
#include "engine/render/material.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "engine/ui/ui_mesh.h"

namespace engine {
namespace {

// Ems around the ink that are drawn for the soft edge.
constexpr float kFringe = 0.05f;

RunStatic<MaterialPtr> distanceField([] { return Material::WithShader("distance_field", Blend::Alpha); });

// One pass over all the glyphs, so that no letter's outline covers its neighbour.
struct Layer {
    // Both in ems.
    float growth = 0.0f;
    // Positive is downward.
    float drop = 0.0f;
    Color color;
    bool takesTagColors = false;
};

class GlyphMeshes {
public:
    GlyphMeshes(std::vector<UiMesh>& meshes, const TextLayout& layout, Vec2 origin)
        : meshes_(meshes), layout_(layout), origin_(origin) {}

    void Add(const Layer& layer) {
        // Meshes of earlier layers are closed to this one, or its glyphs would be drawn among
        // those that belong behind them.
        firstOfLayer_ = meshes_.size();
        for (const PlacedGlyph& placed : layout_.glyphs) AddGlyph(placed, layer);
    }

private:
    void AddGlyph(const PlacedGlyph& placed, const Layer& layer) {
        const GlyphImage& image = GlyphAtlas::ImageOf(placed.glyph);
        if (!image.region.texture) return;
        // The part of the image's margin that this layer's growth and soft edge do not reach. It
        // is trimmed from the quad in ems and, as a fraction of the image, from the texture
        // coordinates, so the glyph keeps its scale.
        const float unused = GlyphAtlas::kReach - kFringe - layer.growth;
        const Vec2 inset = unused / image.bounds.Size();
        const Vec2 pen = origin_ + placed.pen - Vec2(0.0f, layer.drop * layout_.size);
        const Rect quad{pen + (image.bounds.min + unused) * layout_.size,
                        pen + (image.bounds.max - unused) * layout_.size};
        const Color color = layer.takesTagColors ? placed.color.value_or(layer.color) : layer.color;
        // The level at which the shape ends. Plain letters end at 0.5; a growth of half of kReach
        // lowers it to 0.25, which moves the edge outward.
        const float edgeLevel = 0.5f - 0.5f * layer.growth / GlyphAtlas::kReach;
        MeshFor(image.region.texture)
            .AddQuad(quad, {image.region.Uv(inset), image.region.Uv(1.0f - inset)}, color,
                     {edgeLevel, GlyphAtlas::kLevelPerUv, 0, 0});
    }

    UiMesh& MeshFor(const TexturePtr& page) {
        for (size_t i = firstOfLayer_; i < meshes_.size(); ++i) {
            if (meshes_[i].style.texture == page) return meshes_[i];
        }
        // The reference holds until the next mesh is added, so callers use it at once.
        UiMesh& mesh = meshes_.emplace_back();
        mesh.style = {.texture = page, .material = *distanceField};
        return mesh;
    }

    std::vector<UiMesh>& meshes_;
    const TextLayout& layout_;
    Vec2 origin_;
    size_t firstOfLayer_ = 0;
};

}  // namespace

TextLabel::TextLabel(std::string text, const TextFormat& format, const TextInk& ink)
    : text_(std::move(text)), format_(format), ink_(ink) {}

// Defined here because the header only declares TextLayout, which unique_ptr must see whole to
// delete.
TextLabel::~TextLabel() = default;

void TextLabel::SetText(std::string_view text) {
    if (text_ == text) return;
    text_ = text;
    ForgetLayout();
}

std::string TextLabel::ShownText() const { return format_.markup ? Markup::Strip(text_) : text_; }

void TextLabel::SetFormat(const TextFormat& format) {
    if (std::exchange(format_, format) != format) ForgetLayout();
}

void TextLabel::SetInk(const TextInk& ink) {
    if (std::exchange(ink_, ink) != ink) Invalidate();
}

void TextLabel::ForgetLayout() {
    layout_.reset();
    Invalidate();
    // The preferred size may have changed too, so the layout around this object has to run again.
    Layout::Invalidate(Self());
}

const TextLayout& TextLabel::Typeset() const {
    // A resize is noticed here by comparing sizes; nothing has to announce it.
    if (!layout_ || layoutBox_ != Area().Size()) {
        layoutBox_ = Area().Size();
        layout_ = std::make_unique<TextLayout>(LayOutText(text_, format_, layoutBox_));
    }
    return *layout_;
}

// Measured in a layout of its own, which leaves the cached one for the current rectangle alone.
float TextLabel::PreferredWidth() const { return LayOutText(text_, format_, Vec2(0.0f)).extent.x; }

float TextLabel::PreferredHeight(float width) const { return LayOutText(text_, format_, {width, 0.0f}).extent.y; }

void TextLabel::Paint(UiPainter& painter) {
    // Fading is left to Tint, so only a change of hue rebuilds the meshes.
    const Color letters = color.WithAlpha(1.0f);
    if (std::exchange(builtColor_, letters) != letters) Invalidate();
    Graphic::Paint(painter);
}

void TextLabel::Build(std::vector<UiMesh>& meshes, float) {
    GlyphMeshes glyphs(meshes, Typeset(), Area().LocalRect().min);
    const float outline = std::clamp(ink_.outline, 0.0f, GlyphAtlas::kReach - kFringe);
    // Back to front. The shadow has the outline's growth, so it matches the outlined letters, and
    // tag colours reach just the last layer.
    if (ink_.shadowDrop != 0.0f) glyphs.Add({outline, ink_.shadowDrop, ink_.shadowColor});
    if (outline > 0.0f) glyphs.Add({outline, 0.0f, ink_.outlineColor});
    glyphs.Add({.color = builtColor_, .takesTagColors = true});
}

}  // namespace engine

/*
 * Turns a Shape into coloured triangles added to a mesh, one layer over another: shadow, border,
 * lip, face, gloss. ShapeWriter works out the nested boxes once and hands each layer to a
 * LayerWriter, which writes outlines from the outside in and joins each to the one before. Rounded
 * edges are soft because the opacity rises from 0 to 1 between two outlines a pixel apart. Joining
 * goes by index, so the outlines of one layer need the same number of points. Under an opaque
 * face, the shadow and border end at a hole instead of filling the middle.
 */
#include "engine/ui/shape.h"

#include <optional>

#include "engine/ui/rounded_box.h"
#include "engine/ui/ui_mesh.h"

namespace engine {
namespace {

// The highlight: how much of the face's height it covers, and how much it has faded by its lower edge.
constexpr float kGlossHeight = 0.5f;
constexpr float kGlossFade = 0.3f;
constexpr float kGlossMargin = 6.0f;
// A blurred edge is two straight ramps that meet at this opacity, which reads as a soft tail.
constexpr float kBlurKnee = 0.3f;
constexpr float kWidestSingleRampInPixels = 6.0f;

// The corners of a layer that show; its sides go with them.
enum class Half { Both, Lower, Upper };

struct Layer {
    RoundedBox box;
    Color top;
    Color bottom;
    Half shown = Half::Both;

    bool IsOpaque() const { return top.a >= 1.0f && bottom.a >= 1.0f; }
    bool IsVisible() const { return top.a > 0.0f || bottom.a > 0.0f; }
    Color At(float y) const { return Lerp(bottom, top, InverseLerp(box.rect.min.y, box.rect.max.y, y)); }
};

// Builds a layer from outlines, going inward, each joined to the one before.
class LayerWriter {
public:
    LayerWriter(UiMesh& mesh, const Layer& layer, int segments) : mesh_(mesh), layer_(layer), segments_(segments) {}

    void Outline(const RoundedBox& box, float opacity) {
        const auto first = static_cast<uint32_t>(mesh_.vertices.size());
        for (const Vec2& point : box.Outline(segments_)) {
            const Color color = layer_.At(point.y);
            mesh_.vertices.push_back({point, {}, color.WithAlpha(color.a * opacity)});
        }
        count_ = static_cast<uint32_t>(mesh_.vertices.size()) - first;
        // The first outline has nothing to join to. The last point pairs with point 0, which
        // closes the ring.
        for (uint32_t i = 0; last_ && i < count_; ++i) {
            const uint32_t next = (i + 1) % count_;
            if (Shows(i) || Shows(next)) Join(*last_ + i, *last_ + next, first + next, first + i);
        }
        last_ = first;
    }

    // Level bands from the bottom up, which rasterise faster than the slivers of a fan.
    void FillInside() {
        // With 2 segments there are 12 points: the left side climbs 2, 1, 0, 11, 10, 9 and the
        // right side 3 to 8, which makes five bands.
        const uint32_t quarter = count_ / 4;
        const auto left = [&](uint32_t band) { return *last_ + (count_ + quarter - 1 - band) % count_; };
        const auto right = [&](uint32_t band) { return *last_ + quarter + band; };
        for (uint32_t band = 0; band + 1 < count_ / 2; ++band) {
            Join(left(band), right(band), right(band + 1), left(band + 1));
        }
    }

    void FinishAround(const std::optional<RoundedBox>& hole) { hole ? Outline(*hole, 1.0f) : FillInside(); }

private:
    // The first half of the points belongs to the two lower corners. Outline joins a side when
    // either end shows, so Lower includes the full height of both sides.
    bool Shows(uint32_t point) const { return layer_.shown != (point < count_ / 2 ? Half::Upper : Half::Lower); }

    // Round ends have no straight stretch between their corners.
    void Join(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        const auto at = [this](uint32_t vertex) { return mesh_.vertices[vertex].position; };
        const Vec2 rising = at(c) - at(a);
        const Vec2 falling = at(d) - at(b);
        constexpr float kNoArea = 1e-3f;
        // The cross product of the diagonals is twice the quad's area.
        if (std::abs(rising.x * falling.y - rising.y * falling.x) > kNoArea) mesh_.JoinQuad(a, b, c, d);
    }

    UiMesh& mesh_;
    const Layer& layer_;
    int segments_;
    std::optional<uint32_t> last_;
    uint32_t count_ = 0;
};

std::array<float, 4> RadiiOf(const Shape& shape) {
    const float r = shape.radius;
    switch (shape.corners) {
        case Corners::Top: return {0.0f, 0.0f, r, r};
        case Corners::Bottom: return {r, r, 0.0f, 0.0f};
        case Corners::Left: return {r, 0.0f, 0.0f, r};
        case Corners::Right: return {0.0f, r, r, 0.0f};
        case Corners::All: break;
    }
    return {r, r, r, r};
}

class ShapeWriter {
public:
    ShapeWriter(UiMesh& mesh, const Shape& shape, const Rect& rect, float pixelsPerUnit)
        : mesh_(mesh),
          shape_(shape),
          outer_(RoundedBox::Make(rect, RadiiOf(shape))),
          inner_(outer_.Inset(shape.border)),
          face_{FaceBox(), shape.top, shape.bottom},
          pixel_(1.0f / pixelsPerUnit),
          segments_(RoundedBox::SegmentsFor(outer_.LargestRadius() * pixelsPerUnit)) {}

    void Write() {
        if (shape_.shadowColor.a > 0.0f) Shadow();
        if (shape_.border > 0.0f) Border();
        if (shape_.lip != 0.0f) Lip();
        if (face_.IsVisible()) Solid(face_, std::nullopt);
        if (shape_.gloss > 0.0f) Gloss();
    }

private:
    RoundedBox FaceBox() const {
        // A lip of 8 raises the bottom edge by 8; one of -8 lowers the top edge by 8.
        Rect rect = inner_.rect;
        (shape_.lip > 0.0f ? rect.min.y : rect.max.y) += shape_.lip;
        return RoundedBox::Make(rect, inner_.radii);
    }

    // A plain rectangle keeps hard edges, so that two of them meet without a seam.
    void Solid(const Layer& layer, const std::optional<RoundedBox>& hole) {
        LayerWriter writer(mesh_, layer, segments_);
        if (segments_ > 0) writer.Outline(layer.box.Inset(-pixel_ * 0.5f), 0.0f);
        writer.Outline(layer.box.Inset(segments_ > 0 ? pixel_ * 0.5f : 0.0f), 1.0f);
        writer.FinishAround(hole);
    }

    void Border() {
        const Layer layer{outer_, shape_.borderColor, shape_.borderColor};
        // Ends where the face or lip above finishes its ramp, half a pixel inside the inner edge,
        // so that no gap shows between them.
        if (face_.IsOpaque()) return Solid(layer, inner_.Inset(pixel_ * 0.5f));
        // A see-through face must not have the border's colour behind it, so this is a ring whose
        // inner ramp falls as the face's rises.
        LayerWriter writer(mesh_, layer, segments_);
        writer.Outline(outer_.Inset(-pixel_ * 0.5f), 0.0f);
        writer.Outline(outer_.Inset(pixel_ * 0.5f), 1.0f);
        writer.Outline(inner_.Inset(-pixel_ * 0.5f), 1.0f);
        writer.Outline(inner_.Inset(pixel_ * 0.5f), 0.0f);
    }

    void Lip() {
        const Half shown = shape_.lip > 0.0f ? Half::Lower : Half::Upper;
        // The hole lies a full pixel inside the face, past the half pixel that its soft edge
        // takes.
        Solid({inner_, shape_.lipColor, shape_.lipColor, shown}, face_.box.Inset(pixel_));
    }

    void Shadow() {
        const Layer layer{outer_.Moved({0.0f, -shape_.shadowDrop}), shape_.shadowColor, shape_.shadowColor};
        const float blur = std::max(shape_.shadowBlur, pixel_);
        const int segments = std::max(segments_, RoundedBox::SegmentsFor(blur / pixel_));
        LayerWriter writer(mesh_, layer, segments);
        writer.Outline(layer.box.Inset(-blur), 0.0f);
        // With pixels of half a unit, a blur of 20 exceeds 3, so the opacity goes 0, 0.3, 1 at 20,
        // 10 and 0 units out.
        if (blur > kWidestSingleRampInPixels * pixel_) writer.Outline(layer.box.Inset(-blur * 0.5f), kBlurKnee);
        writer.Outline(layer.box, 1.0f);
        writer.FinishAround(face_.IsOpaque() ? std::optional(CoveredPartOfShadow()) : std::nullopt);
    }

    RoundedBox CoveredPartOfShadow() const {
        // Where the box and its lowered shadow overlap: a box from 0 to 100 with a drop of 10 has
        // its shadow from -10 to 90, which leaves 0 to 90.
        Rect rect = outer_.rect;
        rect.max.y -= shape_.shadowDrop;
        return RoundedBox::Make(rect, outer_.radii).Inset(pixel_);
    }

    void Gloss() {
        const RoundedBox within = face_.box.Inset(kGlossMargin);
        Rect rect = within.rect;
        rect.min.y = rect.max.y - rect.Height() * kGlossHeight;
        const float round = std::min(within.radii[2], within.radii[3]);
        const auto box = RoundedBox::Make(rect, {round * 0.5f, round * 0.5f, within.radii[2], within.radii[3]});
        Solid({KeptInside(box, within), kWhite.WithAlpha(shape_.gloss), kWhite.WithAlpha(shape_.gloss * kGlossFade)},
              std::nullopt);
    }

    // A half-height highlight has tighter corners than a very round face, so it is narrowed to clear them.
    static RoundedBox KeptInside(const RoundedBox& box, const RoundedBox& within) {
        // Largest radii of 40 and 22 take (40 - 22) * 0.7 = 12.6 units off each side.
        const Vec2 margin((within.LargestRadius() - box.LargestRadius()) * 0.7f, 0.0f);
        return RoundedBox::Make({box.rect.min + margin, box.rect.max - margin}, box.radii);
    }

    UiMesh& mesh_;
    const Shape& shape_;
    // Declared in the order they must be built: inner_ comes from outer_, FaceBox reads inner_,
    // and segments_ needs outer_.
    RoundedBox outer_;
    RoundedBox inner_;
    Layer face_;
    float pixel_;
    int segments_;
};

}  // namespace

// An empty rectangle adds nothing. pixelsPerUnit must be above zero, since the pixel size is its
// inverse.
void AddShape(UiMesh& mesh, const Shape& shape, const Rect& rect, float pixelsPerUnit) {
    if (rect.Width() > 0.0f && rect.Height() > 0.0f) ShapeWriter(mesh, shape, rect, pixelsPerUnit).Write();
}

}  // namespace engine

/*
 * Turns a brush into a drawing style, and a row of points into a strip. AddRibbon sets the style,
 * then gives each point two vertices, half a width to either side, at right angles to both the
 * band's direction and its facing.
 */
#include "engine/effects/brush.h"

namespace engine {
namespace {

const TextureRegion& PictureOf(const Sprite& sprite) { return (sprite ? sprite : Sprite::White()).Image(1.0f); }

// The direction runs between the neighbours on both sides, or from the point itself at an open
// end. In a closed band the first and last points share neighbours, so their edges coincide: of
// five points, both 0 and 4 use points 3 and 1.
Vec3 DirectionAt(std::span<const RibbonPoint> points, size_t i) {
    const size_t last = points.size() - 1;
    const bool closed = last > 1 && Normalized(points.front().position - points.back().position) == Vec3();
    const size_t before = i > 0 ? i - 1 : closed ? last - 1 : 0;
    const size_t after = i < last ? i + 1 : closed ? 1 : last;
    return Normalized(points[after].position - points[before].position);
}

}  // namespace

const TextureRegion& Brush::Use(DrawList& list) const {
    const TextureRegion& picture = PictureOf(sprite);
    list.SetStyle({.texture = picture.texture, .blend = blend, .depthTest = depthTest});
    return picture;
}

// Has to name the same style as Use, or something other than what is drawn gets warmed up.
void Brush::WarmUp(DrawList& list) const {
    list.AddWarmUp({.texture = PictureOf(sprite).texture, .blend = blend, .depthTest = depthTest});
}

void AddRibbon(DrawList& list, const Brush& brush, std::span<const RibbonPoint> points, const View& view,
               std::optional<Vec3> normal) {
    if (points.size() < 2) return;
    const TextureRegion& picture = brush.Use(list);
    std::vector<FlatVertex> edges;
    edges.reserve(2 * points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        const Vec3 facing = normal.value_or(view.position - point.position);
        // Where the band runs straight along its facing this is zero, and the band narrows to
        // nothing.
        const Vec3 across = Normalized(glm::cross(DirectionAt(points, i), facing)) * (point.width / 2.0f);
        edges.push_back({point.position - across, picture.Uv({0.5f, 0.0f}), point.color});
        edges.push_back({point.position + across, picture.Uv({0.5f, 1.0f}), point.color});
    }
    list.AddStrip(edges);
}

}  // namespace engine

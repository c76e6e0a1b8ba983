/*
 * Turns the points into a path in world space with the length covered at each one, then draws a
 * ribbon through them or a row of dots along them. Those lengths serve both forms, since At looks
 * up width and colour by the fraction of the whole covered so far. Fewer than two points draw
 * nothing.
 */
#include "engine/effects/polyline.h"

#include "engine/scene/object.h"

namespace engine {

void Polyline::BuildGeometry(DrawList& list, const View& view) {
    if (points.size() < 2) return;
    std::vector<Vec3> path;
    std::vector<float> distances;
    for (const Vec3& point : points) {
        const Vec3 position = worldSpace ? point : Self().ToWorld(point);
        // Measured after the change to world space, so the object's scale counts in the lengths
        // and in the spacing of dots.
        distances.push_back(path.empty() ? 0.0f : distances.back() + glm::distance(path.back(), position));
        path.push_back(position);
    }
    if (dotSpacing > 0.0f) return AddDots(list, view, path, distances);

    std::vector<RibbonPoint> band;
    for (size_t i = 0; i < path.size(); ++i)
        band.push_back(At(path[i], InverseLerp(0, distances.back(), distances[i])));
    AddRibbon(list, brush, band, view, flat ? std::optional(Self().Forward()) : std::nullopt);
}

RibbonPoint Polyline::At(const Vec3& position, float fraction) const {
    return {position, width.Evaluate(fraction) * widthMultiplier, colors.Evaluate(fraction)};
}

void Polyline::AddDots(DrawList& list, const View& view, std::span<const Vec3> path,
                       std::span<const float> distances) const {
    const TextureRegion& picture = brush.Use(list);
    const Quat facing = flat ? Self().Rotation() : view.rotation;
    // Dots go from the last point backwards, so the segment only ever steps down. With distances
    // 0, 2 and 5 and a spacing of 2, they fall at 5, 3 and 1: the first two in segment 2, the last
    // in segment 1. Stopping at 1 keeps segment - 1 a valid index.
    size_t segment = path.size() - 1;
    for (float along = distances.back(); along >= 0.0f; along -= dotSpacing) {
        while (segment > 1 && distances[segment - 1] > along) --segment;
        const float t = InverseLerp(distances[segment - 1], distances[segment], along);
        const RibbonPoint dot = At(Lerp(path[segment - 1], path[segment], t), InverseLerp(0, distances.back(), along));
        const float radius = dot.width / 2.0f;
        list.AddPicture(dot.position, facing * kRight * radius, facing * kUp * radius, picture, dot.color);
    }
}

}  // namespace engine

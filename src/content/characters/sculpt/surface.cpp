/*
 * Turns stacked rings of points into vertices, skin weights and triangles at the end of a mesh.
 * AddSurface walks the rings, taking each vertex from VertexAt and its normal from NormalAt, then
 * lets AddQuads join neighbouring rows. BoneMix gathers weights by bone and reduces them to what a
 * vertex can hold. The rings of a surface must have equal numbers of points, since rows are joined
 * index by index.
 */
#include "content/characters/sculpt/surface.h"

#include <numeric>
#include <ranges>

namespace {

// Rings past the last are clamped to it and points wrap round, so callers can ask for neighbours
// at the borders.
const Vec3& PointOf(const Surface& surface, size_t ring, size_t point) {
    const auto& points = surface.rings[std::min(ring, surface.rings.size() - 1)].points;
    return points[point % points.size()];
}

Vec3 NormalAt(const Surface& surface, size_t ring, size_t point) {
    const size_t sides = surface.rings[ring].points.size();
    const size_t before = ring > 0 ? ring - 1 : 0;
    // Adding sides - 1 steps back by one point without taking the unsigned index below zero.
    const Vec3 around = PointOf(surface, ring, point + 1) - PointOf(surface, ring, point + sides - 1);
    const Vec3 along = PointOf(surface, ring + 1, point) - PointOf(surface, before, point);
    if (Normalized(around) != Vec3()) return Normalized(glm::cross(Normalized(around), Normalized(along)));

    // A ring shrunk to a point is a tip, and faces away from the middle of its neighbour.
    const auto& neighbour = surface.rings[ring > 0 ? before : 1].points;
    // The sum is divided by this ring's count, which relies on the neighbour having as many
    // points.
    const Vec3 middle = std::accumulate(neighbour.begin(), neighbour.end(), Vec3()) / static_cast<float>(sides);
    return Normalized(PointOf(surface, ring, 0) - middle);
}

Vertex VertexAt(const Surface& surface, size_t ring, size_t point, const Finish& finish) {
    // Runs from 0 at the first ring to 1 at the last, so a surface needs at least two rings.
    const float along = static_cast<float>(ring) / static_cast<float>(surface.rings.size() - 1);
    const Color color = finish.color.Shaded(Lerp(finish.shade.x, finish.shade.y, along));
    Vertex vertex{
        PointOf(surface, ring, point), NormalAt(surface, ring, point), {}, color.WithAlpha(finish.decal ? 1 : 0)};
    if (const auto& decal = finish.decal) {
        // The front, at angle 0, gets u = 0.5. With 360 degrees the first point, at -180, gets 1
        // and its repeat, at 180, gets 0. The height is the one before placement.
        vertex.uv = {0.5f - Surface::AngleOf(point, surface.rings[ring].points.size()) / decal->degrees,
                     (vertex.position.y - decal->heights.x) / (decal->heights.y - decal->heights.x)};
    }
    return vertex;
}

void AddQuads(MeshData& mesh, uint32_t first, uint32_t rowLength, bool mirrored) {
    for (uint32_t corner = first; corner + rowLength < mesh.vertices.size(); ++corner) {
        // The last vertex of a row has nothing beside it; the next index already belongs to the
        // row above.
        if ((corner - first) % rowLength == rowLength - 1) continue;
        // A reflection reverses the winding, so the two neighbours trade places. With rows of 9,
        // corner 0 gives triangles 0, 1, 9 and 9, 1, 10, or when mirrored 0, 9, 1 and 1, 9, 10.
        const uint32_t beside = corner + (mirrored ? rowLength : 1);
        const uint32_t above = corner + (mirrored ? 1 : rowLength);
        mesh.indices.insert(mesh.indices.end(), {corner, beside, above, above, beside, corner + rowLength + 1});
    }
}

}  // namespace

BoneMix BoneMix::Between(const BoneMix& from, const BoneMix& to, float t) {
    BoneMix mix;
    mix.Add(from, 1.0f - t);
    mix.Add(to, t);
    return mix;
}

void BoneMix::Add(const BoneMix& other, float share) {
    for (const auto& [bone, weight] : other.shares_) {
        auto known = std::ranges::find(shares_, bone, &std::pair<int, float>::first);
        // A bone found in both mixes keeps a single entry, so its shares add up instead of taking
        // two of the few slots.
        if (known == shares_.end()) known = shares_.insert(known, {bone, 0.0f});
        known->second += weight * share;
    }
}

SkinWeights BoneMix::Weights() const {
    auto heaviest = shares_;
    std::ranges::sort(heaviest, std::greater(), &std::pair<int, float>::second);
    SkinWeights skin;
    // Cuts off the lightest shares, or pads a short list with bone 0 at weight 0.
    heaviest.resize(skin.bones.size());
    const auto weights = heaviest | std::views::values;
    // Dividing by the remaining total makes the weights add up to 1 again: 0.4 of a remaining 0.95
    // becomes 0.42. The mix must therefore hold some weight.
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    for (size_t i = 0; i < heaviest.size(); ++i) {
        // Indices are stored in a byte, so a model's bones have to stay within 0 to 255.
        skin.bones[i] = static_cast<uint8_t>(heaviest[i].first);
        skin.weights[i] = heaviest[i].second / total;
    }
    return skin;
}

float Surface::AngleOf(size_t point, size_t sides) {
    // With 8 sides, point 0 is at -180, the back, and point 4 at 0, the front.
    return 360.0f * static_cast<float>(point) / static_cast<float>(sides) - 180.0f;
}

void AddSurface(MeshData& mesh, const Surface& surface, const Finish& finish, const Mat4& placement) {
    // The mesh may already hold other surfaces, so the new indices start after their vertices.
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    // Each ring's first point comes again as its last, where the decal's two ends meet.
    const auto rowLength = static_cast<uint32_t>(surface.rings.front().points.size() + 1);
    for (size_t ring = 0; ring < surface.rings.size(); ++ring) {
        mesh.skin.insert(mesh.skin.end(), rowLength, surface.rings[ring].bones.Weights());
        for (size_t point = 0; point < rowLength; ++point) {
            Vertex& vertex = mesh.vertices.emplace_back(VertexAt(surface, ring, point, finish));
            vertex.position = placement * Vec4(vertex.position, 1.0f);
            // The matrix is applied to normals directly, which is right for turns and reflections
            // but not for uneven scaling.
            vertex.normal = Normalized(glm::mat3(placement) * vertex.normal);
        }
    }
    AddQuads(mesh, first, rowLength, glm::determinant(placement) < 0.0f);
}

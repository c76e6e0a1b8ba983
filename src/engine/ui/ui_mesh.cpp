/*
 * Builds flat triangle meshes and trims them with half planes on the CPU. A cut rebuilds the index
 * list but only ever adds vertices, so cuts can follow one another on the same mesh. Vertices that
 * no triangle uses any more stay in the list.
 */
#include "engine/ui/ui_mesh.h"

namespace engine {
namespace {

UiVertex Between(const UiVertex& from, const UiVertex& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t),
            Lerp(from.params, to.params, t)};
}

// The part of a triangle that a half plane keeps has up to four corners.
struct Remainder {
    std::array<uint32_t, 4> corners;
    size_t count = 0;
};

// Walks the three edges in order, keeping each corner whose depth is zero or more and adding a
// vertex where an edge changes sides. Depths of 3, 1 and -1 keep two corners and add two vertices,
// 0.5 along the second edge and 0.25 along the third, which makes a quad.
Remainder CutTriangle(std::vector<UiVertex>& vertices, const uint32_t* triangle, const HalfPlane& plane) {
    Remainder kept;
    for (size_t i = 0; i < 3; ++i) {
        const uint32_t from = triangle[i];
        const uint32_t to = triangle[(i + 1) % 3];
        const float fromDepth = plane.Depth(vertices[from].position);
        const float toDepth = plane.Depth(vertices[to].position);
        if (fromDepth >= 0.0f) kept.corners[kept.count++] = from;
        if (fromDepth * toDepth >= 0.0f) continue;
        kept.corners[kept.count++] = static_cast<uint32_t>(vertices.size());
        vertices.push_back(Between(vertices[from], vertices[to], fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

}  // namespace

void UiMesh::AddQuad(const Rect& rect, const Rect& uvs, Color color, Vec4 params) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.push_back({rect.min, uvs.min, color, params});
    vertices.push_back({{rect.max.x, rect.min.y}, {uvs.max.x, uvs.min.y}, color, params});
    vertices.push_back({rect.max, uvs.max, color, params});
    vertices.push_back({{rect.min.x, rect.max.y}, {uvs.min.x, uvs.max.y}, color, params});
    JoinQuad(first, first + 1, first + 2, first + 3);
}

void UiMesh::Clip(const HalfPlane& plane) {
    const auto outside = std::ranges::count_if(vertices, [&](const auto& v) { return plane.Depth(v.position) < 0.0f; });
    if (outside == 0) return;
    if (outside == std::ssize(vertices)) return indices.clear();

    const std::vector<uint32_t> whole = std::exchange(indices, {});
    indices.reserve(whole.size());
    for (size_t i = 0; i < whole.size(); i += 3) {
        const auto [corners, count] = CutTriangle(vertices, &whole[i], plane);
        // With fewer than three corners the triangle at most touches the line from outside, so it
        // leaves no indices.
        if (count == 3) indices.insert(indices.end(), corners.begin(), corners.begin() + 3);
        if (count == 4) JoinQuad(corners[0], corners[1], corners[2], corners[3]);
    }
}

}  // namespace engine

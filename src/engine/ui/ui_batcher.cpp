/*
 * Sorts meshes into batches that are drawn in list order. Add finds a batch through BatchFor and
 * appends the mesh to it, and AppendTo emits one style and one triangle list for each.
 */
#include "engine/ui/ui_batcher.h"

#include <ranges>

namespace engine {
namespace {

// Rectangles that merely share an edge do not overlap, so adjoining tiles can share a batch.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void UiBatcher::Add(const DrawStyle& style, const Rect& bounds, std::span<const FlatVertex> vertices,
                    std::span<const uint32_t> indices) {
    Batch& batch = BatchFor(style, bounds);
    const auto first = static_cast<uint32_t>(batch.vertices.size());
    batch.covered.push_back(bounds);
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    // Indices count from the mesh's own first vertex: after 4 vertices, 0 1 2 become 4 5 6.
    for (const uint32_t index : indices) batch.indices.push_back(first + index);
}

void UiBatcher::AppendTo(DrawList& list) const {
    for (const Batch& batch : batches_) {
        list.SetStyle(batch.style);
        list.AddTriangles(batch.vertices, batch.indices);
    }
}

UiBatcher::Batch& UiBatcher::BatchFor(const DrawStyle& style, const Rect& bounds) {
    Batch* earliest = nullptr;
    for (Batch& batch : batches_ | std::views::reverse) {
        // Checked before the overlap, since a mesh may join the very batch it overlaps: it is
        // appended last and so drawn on top. Going further down would put it underneath.
        if (batch.style == style) earliest = &batch;
        if (std::ranges::any_of(batch.covered, [&](const Rect& other) { return Overlap(bounds, other); })) break;
    }
    return earliest ? *earliest : batches_.emplace_back(Batch{style});
}

}  // namespace engine

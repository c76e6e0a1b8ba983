/*
 * Gathers vertices, indices and batches for drawing. Quads, pictures and strips all end in
 * AddTriangles, which alone opens or extends a batch; setting a style only takes effect there.
 */
#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

}  // namespace

void DrawList::SetStyle(const DrawStyle& style) { style_ = style; }

void DrawList::AddTriangles(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    // True for an empty list as well as just after a cut, and tested first so that `back()` is not
    // called on an empty vector.
    if (batches_.size() == cutBatches_ || batches_.back().style != style_) {
        batches_.push_back({style_, static_cast<std::uint32_t>(indices_.size()), 0});
    }
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // With 4 vertices already held, a quad's 0, 1, 2, 0, 2, 3 become 4, 5, 6, 4, 6, 7.
    for (const std::uint32_t index : indices) indices_.push_back(first + index);
    batches_.back().indexCount += static_cast<std::uint32_t>(indices.size());
}

void DrawList::AddQuad(const std::array<FlatVertex, 4>& corners) { AddTriangles(corners, kQuadIndices); }

void DrawList::AddPicture(Vec3 centre, Vec3 right, Vec3 up, const TextureRegion& region, Rgba8 color) {
    AddQuad({{{centre - right - up, region.Uv({0, 0}), color},
              {centre - right + up, region.Uv({0, 1}), color},
              {centre + right + up, region.Uv({1, 1}), color},
              {centre + right - up, region.Uv({1, 0}), color}}});
}

void DrawList::AddStrip(std::span<const FlatVertex> vertices) {
    for (std::size_t i = 0; i + 3 < vertices.size(); i += 2) {
        // The last two are swapped, since a strip zigzags while a quad goes around. Six vertices
        // make two quads; fewer than four make none.
        AddQuad({vertices[i], vertices[i + 1], vertices[i + 3], vertices[i + 2]});
    }
}

void DrawList::AddWarmUp(const DrawStyle& style) {
    SetStyle(style);
    // All four corners coincide, so no pixel is covered, yet the batch carries the style.
    AddQuad({});
}

std::size_t DrawList::Cut() { return cutBatches_ = batches_.size(); }

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    style_ = {};
    cutBatches_ = 0;
    coversScreen = false;
}

}  // namespace engine

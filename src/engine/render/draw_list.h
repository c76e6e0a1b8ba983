#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/rgba8.h"
#include "engine/render/texture_region.h"

namespace engine {

struct FlatVertex {
    Vec3 position{0.0f};
    Vec2 uv{0.0f};
    Rgba8 color;
    Vec4 params{0.0f};  // for the style's shader to interpret

    bool operator==(const FlatVertex&) const = default;
};

// Triangles of one style that follow each other are drawn in one call.
struct DrawStyle {
    TexturePtr texture;    // none: plain white
    MaterialPtr material;  // only its shader and properties count; none: the texture times the colour
    Blend blend = Blend::Alpha;
    bool depthTest = true;  // in the world: whether solid things in front hide it

    bool operator==(const DrawStyle&) const = default;
};

// Unlit, two-sided triangles, painted in the order given and built anew for every drawn frame.
class DrawList {
public:
    struct Batch {
        DrawStyle style;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    // Applies to what is added from now on.
    void SetStyle(const DrawStyle& style);

    // Indices count from the first of these vertices.
    void AddTriangles(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices);
    // Corners in order around the quad.
    void AddQuad(const std::array<FlatVertex, 4>& corners);
    // A picture reaching `right` and `up` each way from its centre. The style must hold the region's texture.
    void AddPicture(Vec3 centre, Vec3 right, Vec3 up, const TextureRegion& region, Rgba8 color);
    // A ribbon through pairs of vertices: one edge, the other edge, one edge...
    void AddStrip(std::span<const FlatVertex> vertices);
    // Shows nothing, but has the device prepare this style's texture and shader.
    void AddWarmUp(const DrawStyle& style);

    // Keeps what follows out of the batches so far, and returns how many those are.
    std::size_t Cut();
    void Clear();

    std::span<const FlatVertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }
    std::span<const Batch> Batches() const { return batches_; }

    // An overlay that hides the whole screen sets this, and the world behind it is not drawn.
    bool coversScreen = false;

private:
    std::vector<FlatVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    DrawStyle style_;
    std::size_t cutBatches_ = 0;
};

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/resource.h"
#include "engine/render/rgba8.h"

namespace engine {

struct Vertex {
    Vec3 position{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
    Vec2 uv{0.0f};
    Rgba8 color;
};

// The bones that move a vertex, heaviest first; the weights add up to 1.
struct SkinWeights {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{1.0f, 0.0f, 0.0f, 0.0f};
};

// How far each vertex moves at full weight.
struct BlendShape {
    std::string name;
    std::vector<Vec3> offsets;
};

// Triangles are clockwise seen from outside: cross(b - a, c - a) points out.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<SkinWeights> skin;   // empty, or one for each vertex
    std::vector<Mat4> inverseBinds;  // for each bone: from the mesh's space into the bone's, at rest
    std::vector<BlendShape> blendShapes;

    std::size_t TriangleCount() const { return indices.size() / 3; }
    // Smooth normals: each vertex gets the area-weighted mean of its triangles'.
    void RecalculateNormals();
    // Reorders the triangles so that each of the mesh's index runs holds near neighbours, keeping their order within
    // a run. Where triangles overlap at the same depth the later one shows, so this is for meshes where none do.
    void GatherRuns();
};

// A ball around some geometry, for culling.
struct BoundingSphere {
    Vec3 centre{0.0f};
    float radius = 0.0f;

    static BoundingSphere Around(const std::vector<Vertex>& vertices);
    BoundingSphere Transformed(const Mat4& matrix) const;
};

// A stretch of a mesh's indices, for triangles that were built one after another and so lie near each other.
struct IndexRun {
    std::size_t first = 0;
    std::size_t count = 0;
    BoundingSphere extent;
};

// Geometry that never changes, shared between renderers.
class Mesh : public Resource {
public:
    using Recipe = std::function<MeshData()>;

    static MeshPtr From(MeshData data);
    // `build` runs once, when the mesh is first drawn, so a run that draws nothing never pays for it.
    static MeshPtr Lazy(Recipe build);

    explicit Mesh(Recipe build) : build_(std::move(build)) {}

    const MeshData& Data() const;
    const BoundingSphere& Extent() const;
    // Its indices in order, cut into runs of at most `kTrianglesPerRun` triangles; worked out when first asked for.
    const std::vector<IndexRun>& Runs() const;

    static constexpr std::size_t kTrianglesPerRun = 64;

private:
    mutable Recipe build_;
    mutable MeshData data_;
    mutable BoundingSphere extent_;
    mutable std::vector<IndexRun> runs_;
};

}  // namespace engine

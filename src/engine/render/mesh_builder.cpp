/*
 * Turns shapes into vertices and triangles and gathers them in one MeshData. Quad, Loft and Sheet
 * lay out rows of points for Grid, which makes the triangles and normals; AddPainted then colours
 * the shape, moves it by the current frame and merges it. Append skips the brush but is moved and
 * merged the same way. TwoSided and Faceted run a callback against an emptied data_ and rework
 * what it added, which by then is already painted and placed, so they merge it without
 * transforming it again.
 */
#include "engine/render/mesh_builder.h"

#include <utility>

#include "engine/core/assert.h"

namespace engine {
namespace {

// Compared with a squared distance, so points closer than about 1e-6 count as one.
constexpr float kSamePoint = 1e-12f;

bool Coincide(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < kSamePoint; }

// Compares positions, not indices, so it drops the triangles that collapse where a row shrinks to
// a point or where two neighbouring rows coincide. Coinciding rows thus stay unconnected, and
// their normals are not averaged across the crease.
void AddUnlessDegenerate(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto same = [&](std::uint32_t i, std::uint32_t j) {
        return Coincide(mesh.vertices[i].position, mesh.vertices[j].position);
    };
    if (!same(a, b) && !same(b, c) && !same(a, c)) mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void ShareNormal(std::span<Vertex> row, const std::vector<std::size_t>& members) {
    Vec3 sum(0.0f);
    for (const std::size_t member : members) sum += row[member].normal;
    // Normals that cancel out, or are all zero, have no direction to share, so they are left as
    // they are.
    if (Coincide(sum, Vec3(0.0f))) return;
    for (const std::size_t member : members) row[member].normal = glm::normalize(sum);
}

// The first and last vertices of a closed row are one point, and so is the whole of a row at a pole.
void CloseSeam(std::span<Vertex> row) {
    // Two equal points at the start are taken as the sign of a pole, where the whole row shares
    // one normal; otherwise only the two ends do.
    if (!Coincide(row[0].position, row[1].position)) return ShareNormal(row, {0, row.size() - 1});
    std::vector<std::size_t> all;
    for (std::size_t i = 0; i < row.size(); ++i) all.push_back(i);
    ShareNormal(row, all);
}

void ReverseWinding(MeshData& mesh) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
}

void Transform(MeshData& mesh, const Mat4& frame) {
    // The inverse transpose keeps normals perpendicular under uneven scale. With a scale of (2, 1,
    // 1), the normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the surface direction
    // (1, -1, 0), which becomes (2, -1, 0).
    const glm::mat3 normalFrame = glm::transpose(glm::inverse(glm::mat3(frame)));
    for (Vertex& vertex : mesh.vertices) {
        vertex.position = Vec3(frame * Vec4(vertex.position, 1.0f));
        const Vec3 normal = normalFrame * vertex.normal;
        // Grid can leave a zero normal on a vertex that no triangle uses; it is pointed up here
        // instead of being normalized.
        vertex.normal = Coincide(normal, Vec3(0.0f)) ? Vec3(0.0f, 1.0f, 0.0f) : glm::normalize(normal);
    }
    // A negative determinant means the frame mirrors, which would turn the clockwise triangles
    // inside out.
    if (glm::determinant(glm::mat3(frame)) < 0.0f) ReverseWinding(mesh);
}

}  // namespace

MeshBuilder::Placement::Placement(MeshBuilder& builder, const Mat4& frame) : builder_(builder), outer_(builder.frame_) {
    // The new frame applies first and the outer one after it. Since each Placement puts back the
    // frame it found, nested ones must end in reverse order, as scopes do.
    builder_.frame_ = outer_ * frame;
}

MeshBuilder::Placement::~Placement() { builder_.frame_ = outer_; }

MeshBuilder::Placement MeshBuilder::Place(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    return Place(Compose(position, Euler(eulerDegrees), scale));
}

// The braces construct the result in place, as a Placement cannot be copied.
MeshBuilder::Placement MeshBuilder::Place(const Mat4& frame) { return {*this, frame}; }

MeshBuilder& MeshBuilder::Paint(Color color) {
    return Paint([color](Vec3) { return color; });
}

MeshBuilder& MeshBuilder::Paint(Brush brush) {
    brush_ = std::move(brush);
    return *this;
}

MeshBuilder& MeshBuilder::Paint(Color low, float lowY, Color high, float highY) {
    return Paint([=](Vec3 position) { return Lerp(low, high, InverseLerp(lowY, highY, position.y)); });
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    MeshData shape;
    shape.vertices = {{.position = a, .uv = {0, 1}}, {.position = b, .uv = {0, 0}}, {.position = c, .uv = {1, 0}}};
    shape.indices = {0, 1, 2};
    shape.RecalculateNormals();
    return AddPainted(std::move(shape));
}

// Grid takes the bottom row first, so the corners are reordered to a, d and then b, c; its
// triangles come out as a, b, c and a, c, d.
MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) { return Grid({a, d, b, c}, 2, false); }

MeshBuilder& MeshBuilder::Loft(const std::vector<std::vector<Vec3>>& rings) {
    ENSURE(rings.size() >= 2, "a loft needs two rings");
    std::vector<Vec3> points;
    for (const std::vector<Vec3>& ring : rings) {
        ENSURE(ring.size() == rings.front().size() && ring.size() >= 3, "a loft's rings must match");
        // Grid's rows run rightward seen from outside, which is the opposite way round to the
        // rings, so each ring is read backward. Its last point, now first, is then repeated to
        // close the row: a ring of 8 gives a row of 9.
        points.insert(points.end(), ring.rbegin(), ring.rend());
        points.push_back(ring.back());
    }
    return Grid(points, static_cast<int>(rings.front().size()) + 1, true);
}

MeshBuilder& MeshBuilder::Sheet(int columns, int rows, const std::function<Vec3(float, float)>& point) {
    std::vector<Vec3> points;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            points.push_back(point(static_cast<float>(column) / columns, static_cast<float>(row) / rows));
        }
    }
    return Grid(points, columns + 1, false);
}

// Needs at least two rows and two columns, since the texture coordinates divide by each count less
// one. The v coordinate is flipped, so the bottom row gets 1 and the top row 0.
MeshBuilder& MeshBuilder::Grid(const std::vector<Vec3>& points, int rowLength, bool closed) {
    const auto width = static_cast<std::uint32_t>(rowLength);
    const auto height = static_cast<std::uint32_t>(points.size() / width);
    MeshData shape;
    for (std::uint32_t i = 0; i < points.size(); ++i) {
        const Vec2 along(static_cast<float>(i % width) / (width - 1), static_cast<float>(i / width) / (height - 1));
        // Normals start at zero, not at the default up, so that a vertex left without triangles
        // adds nothing when CloseSeam sums its row.
        shape.vertices.push_back({.position = points[i], .normal = Vec3(0.0f), .uv = {along.x, 1.0f - along.y}});
    }
    for (std::uint32_t i = 0; i + width < points.size(); ++i) {
        // The last point of a row has no neighbour to its right. With rows of 3, point 0 gives
        // triangles 0, 3, 4 and 0, 4, 1, while point 2 is skipped.
        if (i % width == width - 1) continue;
        AddUnlessDegenerate(shape, i, i + width, i + width + 1);
        AddUnlessDegenerate(shape, i, i + width + 1, i + 1);
    }
    shape.RecalculateNormals();
    for (std::uint32_t row = 0; closed && row < height; ++row) {
        // The ends of a row are separate vertices with u of 0 and 1, so each has normals from one
        // side only; without sharing them a line would show in the shading.
        CloseSeam(std::span(shape.vertices).subspan(row * width, width));
    }
    return AddPainted(std::move(shape));
}

MeshBuilder& MeshBuilder::AddPainted(MeshData shape) {
    // The brush has to run before the transform, because it expects positions within the current
    // frame.
    for (Vertex& vertex : shape.vertices) vertex.color = brush_ ? Rgba8(brush_(vertex.position)) : Rgba8();
    Transform(shape, frame_);
    Merge(shape);
    return *this;
}

MeshBuilder& MeshBuilder::Append(const MeshData& other, Color tint) {
    MeshData shape{.vertices = other.vertices, .indices = other.indices};
    for (Vertex& vertex : shape.vertices) vertex.color = vertex.color.ToColor() * tint;
    Transform(shape, frame_);
    Merge(shape);
    return *this;
}

MeshBuilder& MeshBuilder::TwoSided(const std::function<void()>& shapes) {
    MeshData side = Separately(shapes);
    Merge(side);
    // The back needs vertices of its own because a vertex holds one normal: a quad's 4 vertices
    // and 2 triangles become 8 and 4.
    for (Vertex& vertex : side.vertices) vertex.normal = -vertex.normal;
    ReverseWinding(side);
    Merge(side);
    return *this;
}

MeshBuilder& MeshBuilder::Faceted(const std::function<void()>& shapes) {
    const MeshData smooth = Separately(shapes);
    MeshData faceted;
    for (const std::uint32_t index : smooth.indices) {
        faceted.indices.push_back(static_cast<std::uint32_t>(faceted.vertices.size()));
        // Every corner gets its own copy of the vertex, so the normals worked out below come from
        // a single triangle. A box of 24 vertices and 12 triangles ends up with 36 vertices.
        faceted.vertices.push_back(smooth.vertices[index]);
    }
    faceted.RecalculateNormals();
    Merge(faceted);
    return *this;
}

// Sets the earlier geometry aside while the callback adds to this same builder, then swaps it back
// and returns the new part. Calls can nest, as each holds its own earlier data. The brush is not
// set aside, so a Paint inside the callback stays in force afterwards.
MeshData MeshBuilder::Separately(const std::function<void()>& shapes) {
    MeshData earlier = std::exchange(data_, {});
    shapes();
    return std::exchange(data_, std::move(earlier));
}

void MeshBuilder::Merge(const MeshData& placed) {
    // Taken before the insert, since it is the offset for the new indices: after 10 vertices,
    // index 2 becomes 12.
    const auto first = static_cast<std::uint32_t>(data_.vertices.size());
    data_.vertices.insert(data_.vertices.end(), placed.vertices.begin(), placed.vertices.end());
    for (const std::uint32_t index : placed.indices) data_.indices.push_back(first + index);
}

}  // namespace engine

#include "engine/render/mesh.h"

#include <algorithm>
#include <utility>

#include "engine/core/assert.h"

namespace engine {
namespace {

void EnsureConsistent(const MeshData& data) {
    const std::size_t count = data.vertices.size();
    ENSURE(data.indices.size() % 3 == 0, "indices come in threes");
    ENSURE(std::ranges::all_of(data.indices, [&](std::uint32_t index) { return index < count; }),
           "an index names no vertex");
    ENSURE(data.skin.empty() || data.skin.size() == count, "a skin covers every vertex");
    for (const SkinWeights& skin : data.skin) {
        ENSURE(std::ranges::max(skin.bones) < data.inverseBinds.size(), "a vertex names a bone without a bind pose");
    }
    for (const BlendShape& shape : data.blendShapes) {
        ENSURE(shape.offsets.size() == count, "a blend shape covers every vertex");
    }
}

}  // namespace

void MeshData::RecalculateNormals() {
    std::vector<Vec3> sums(vertices.size(), Vec3(0.0f));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = vertices[indices[i]].position;
        const Vec3 area = glm::cross(vertices[indices[i + 1]].position - a, vertices[indices[i + 2]].position - a);
        for (std::size_t corner = 0; corner < 3; ++corner) sums[indices[i + corner]] += area;
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (glm::dot(sums[i], sums[i]) > 0.0f) vertices[i].normal = glm::normalize(sums[i]);
    }
}

BoundingSphere BoundingSphere::Around(const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return {};
    Vec3 low = vertices.front().position;
    Vec3 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return {(low + high) * 0.5f, glm::distance(low, high) * 0.5f};
}

BoundingSphere BoundingSphere::Transformed(const Mat4& matrix) const {
    const auto squared = [&](int axis) { return glm::dot(Vec3(matrix[axis]), Vec3(matrix[axis])); };
    const float largestScale = std::sqrt(std::max({squared(0), squared(1), squared(2)}));
    return {Vec3(matrix * Vec4(centre, 1.0f)), radius * largestScale};
}

MeshPtr Mesh::From(MeshData data) {
    return Lazy([data = std::move(data)]() mutable { return std::move(data); });
}

MeshPtr Mesh::Lazy(Recipe build) { return std::make_shared<Mesh>(std::move(build)); }

const MeshData& Mesh::Data() const {
    if (build_) {
        data_ = std::exchange(build_, nullptr)();
        EnsureConsistent(data_);
        extent_ = BoundingSphere::Around(data_.vertices);
    }
    return data_;
}

const BoundingSphere& Mesh::Extent() const {
    Data();
    return extent_;
}

}  // namespace engine

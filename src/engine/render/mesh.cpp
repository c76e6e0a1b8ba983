/*
 * Checks, measures and reorders triangle meshes. A Mesh holds a recipe until Data is first called;
 * that call builds the geometry, checks it and works out its bounding sphere. Extent and Runs go
 * through Data, so they too can trigger the build. Runs cuts the index list at fixed lengths
 * without looking at positions, so its spheres are small only where triangles close in the list
 * are close in space. GatherRuns puts MeshData into such an order, and uses the same run length so
 * that its groups and the cuts line up.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <numeric>
#include <ranges>
#include <span>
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
        // All four bone slots are checked, even those of zero weight, so unused slots must hold a
        // valid index too.
        ENSURE(std::ranges::max(skin.bones) < data.inverseBinds.size(), "a vertex names a bone without a bind pose");
    }
    for (const BlendShape& shape : data.blendShapes) {
        ENSURE(shape.offsets.size() == count, "a blend shape covers every vertex");
    }
}

// The lowest and highest corners of the box around some points, of which there must be one.
template <std::ranges::range Points>
std::pair<Vec3, Vec3> BoxAround(const Points& points) {
    Vec3 low = *std::ranges::begin(points);
    Vec3 high = low;
    for (const Vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high};
}

// The ball through the corners of the box around the points.
template <std::ranges::range Points>
BoundingSphere AroundBox(const Points& points) {
    // BoxAround reads the first point, so an empty range has to leave here, with a radius of 0 at
    // the origin.
    if (std::ranges::empty(points)) return {};
    const auto [low, high] = BoxAround(points);
    return {(low + high) * 0.5f, glm::distance(low, high) * 0.5f};
}

}  // namespace

void MeshData::RecalculateNormals() {
    std::vector<Vec3> sums(vertices.size(), Vec3(0.0f));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = vertices[indices[i]].position;
        // The cross product is left at its full length, twice the triangle's area, and that is
        // what weights the sum toward larger triangles.
        const Vec3 area = glm::cross(vertices[indices[i + 1]].position - a, vertices[indices[i + 2]].position - a);
        for (std::size_t corner = 0; corner < 3; ++corner) sums[indices[i + corner]] += area;
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // A vertex whose sum is zero, because no triangle with any area uses it, keeps the normal
        // it had; normalizing zero would divide by zero.
        if (glm::dot(sums[i], sums[i]) > 0.0f) vertices[i].normal = glm::normalize(sums[i]);
    }
}

void MeshData::GatherRuns() {
    constexpr std::size_t kRun = Mesh::kTrianglesPerRun;
    std::vector<Vec3> middles(TriangleCount());
    for (std::size_t triangle = 0; triangle < middles.size(); ++triangle) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            middles[triangle] += vertices[indices[triangle * 3 + corner]].position / 3.0f;
        }
    }
    std::vector<std::uint32_t> order(middles.size());
    std::iota(order.begin(), order.end(), 0u);
    // Halves along the longest side, at a whole number of runs from the start, until each part is a run.
    const auto split = [&](auto& self, std::size_t begin, std::size_t end) -> void {
        const auto part = std::span(order).subspan(begin, end - begin);
        if (part.size() <= kRun) {
            // The sorts by position have shuffled the triangles, so sorting their numbers brings
            // back the original order within the run.
            std::ranges::sort(part);
            return;
        }
        const auto [low, high] =
            BoxAround(part | std::views::transform([&](std::uint32_t triangle) { return middles[triangle]; }));
        const Vec3 size = high - low;
        // On a tie x wins over y, and y over z.
        const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
        std::ranges::stable_sort(part, {}, [&](std::uint32_t triangle) { return middles[triangle][axis]; });
        // Rounds half the part up to a whole run: 200 triangles give (100 + 63) / 64 * 64 = 128,
        // so the halves hold 128 and 72. Each part therefore starts at a multiple of 64 and only
        // the last can be short, which is what makes the fixed cuts in Runs fall between parts.
        const std::size_t middle = begin + (part.size() / 2 + kRun - 1) / kRun * kRun;
        self(self, begin, middle);
        self(self, middle, end);
    };
    split(split, 0, order.size());

    std::vector<std::uint32_t> gathered;
    gathered.reserve(indices.size());
    for (const std::uint32_t triangle : order) {
        gathered.insert(gathered.end(), indices.begin() + triangle * 3, indices.begin() + triangle * 3 + 3);
    }
    indices = std::move(gathered);
}

BoundingSphere BoundingSphere::Around(const std::vector<Vertex>& vertices) {
    return AroundBox(vertices | std::views::transform(&Vertex::position));
}

BoundingSphere BoundingSphere::Transformed(const Mat4& matrix) const {
    const auto squared = [&](int axis) { return glm::dot(Vec3(matrix[axis]), Vec3(matrix[axis])); };
    // The columns' lengths are the scales along the three axes, and the largest is used so that
    // the ball still covers the geometry: scales of 1, 2 and 3 turn a radius of 2 into 6.
    // Comparing squares leaves a single root to take.
    const float largestScale = std::sqrt(std::max({squared(0), squared(1), squared(2)}));
    return {Vec3(matrix * Vec4(centre, 1.0f)), radius * largestScale};
}

MeshPtr Mesh::From(MeshData data) {
    // The lambda is mutable so that it can move the data out instead of copying it; this empties
    // the capture, which is fine for a recipe that runs once.
    return Lazy([data = std::move(data)]() mutable { return std::move(data); });
}

MeshPtr Mesh::Lazy(Recipe build) { return std::make_shared<Mesh>(std::move(build)); }

const MeshData& Mesh::Data() const {
    if (build_) {
        // Emptying build_ marks the mesh as built, and the recipe with all it captured is
        // destroyed once this statement ends.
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

const std::vector<IndexRun>& Mesh::Runs() const {
    const std::vector<std::uint32_t>& indices = Data().indices;
    // An empty list means the runs are not worked out yet, except for a mesh without indices,
    // which has none.
    if (!runs_.empty() || indices.empty()) return runs_;
    constexpr std::size_t kIndicesPerRun = kTrianglesPerRun * 3;
    for (std::size_t first = 0; first < indices.size(); first += kIndicesPerRun) {
        // The last run takes what is left: 300 indices give runs of 192 and 108.
        const std::size_t count = std::min(kIndicesPerRun, indices.size() - first);
        const auto corners = std::span(indices).subspan(first, count) |
                             std::views::transform([&](std::uint32_t index) { return data_.vertices[index].position; });
        runs_.push_back({first, count, AroundBox(corners)});
    }
    return runs_;
}

}  // namespace engine

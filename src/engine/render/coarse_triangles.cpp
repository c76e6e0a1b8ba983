#include "engine/render/coarse_triangles.h"

#include <map>

#include "engine/render/mesh.h"

namespace engine {
namespace {

// Across a seam the picture's coordinates jump, by far more than this, between vertices in one place.
constexpr float kSeamUv = 0.25f;

bool LookAlike(const Vertex& a, const Vertex& b) {
    const Vec2 apart = glm::abs(a.uv - b.uv);
    return a.color == b.color && std::max(apart.x, apart.y) < kSeamUv;
}

}  // namespace

std::vector<std::uint32_t> CoarseTriangles(const MeshData& mesh, float cubeSize, bool keepSeams) {
    std::map<std::array<int, 4>, std::vector<std::uint32_t>> inCube;
    std::vector<std::uint32_t> standIns;
    for (std::uint32_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& vertex = mesh.vertices[i];
        // Rounding down, not toward zero, keeps the cubes on either side of the origin apart: -0.5
        // falls in -1, and 0.5 in 0.
        const glm::ivec3 cube = glm::floor(vertex.position / cubeSize);
        const int bone = mesh.skin.empty() ? 0 : mesh.skin[i].bones[0];
        std::vector<std::uint32_t>& standInsHere = inCube[{cube.x, cube.y, cube.z, bone}];
        const auto alike = std::ranges::find_if(standInsHere, [&](std::uint32_t standIn) {
            return !keepSeams || LookAlike(mesh.vertices[standIn], vertex);
        });
        // One entry for each vertex, in order, so that it can be looked up by vertex index.
        standIns.push_back(alike != standInsHere.end() ? *alike : standInsHere.emplace_back(i));
    }
    std::vector<std::uint32_t> indices;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return standIns[mesh.indices[i + k]]; };
        const std::uint32_t a = corner(0), b = corner(1), c = corner(2);
        // Triangles with two corners merged have no area left.
        if (a != b && b != c && c != a) indices.insert(indices.end(), {a, b, c});
    }
    return indices;
}

}  // namespace engine

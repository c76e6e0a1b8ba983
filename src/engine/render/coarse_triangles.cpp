#include "engine/render/coarse_triangles.h"

#include <map>

#include "engine/render/mesh.h"

namespace engine {

std::vector<std::uint32_t> CoarseTriangles(const MeshData& mesh, float cubeSize) {
    std::map<std::array<int, 4>, std::uint32_t> firstInCube;
    std::vector<std::uint32_t> standIns;
    for (std::uint32_t i = 0; i < mesh.vertices.size(); ++i) {
        const glm::ivec3 cube = glm::floor(mesh.vertices[i].position / cubeSize);
        const int bone = mesh.skin.empty() ? 0 : mesh.skin[i].bones[0];
        standIns.push_back(firstInCube.try_emplace({cube.x, cube.y, cube.z, bone}, i).first->second);
    }
    std::vector<std::uint32_t> indices;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return standIns[mesh.indices[i + k]]; };
        const std::uint32_t a = corner(0), b = corner(1), c = corner(2);
        if (a != b && b != c && c != a) indices.insert(indices.end(), {a, b, c});
    }
    return indices;
}

}  // namespace engine

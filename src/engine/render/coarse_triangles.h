#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct MeshData;

// Fewer triangles over the same vertices, with nearly the same outline: vertices that share a cube of this
// size, and their heaviest bone, become one. A closed mesh stays closed.
std::vector<std::uint32_t> CoarseTriangles(const MeshData& mesh, float cubeSize);

}  // namespace engine

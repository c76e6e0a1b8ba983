#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct MeshData;

// Fewer triangles over the same vertices, with nearly the same outline: vertices that share a cube of this
// size and their heaviest bone become one. With `keepSeams`, only those of one colour and nearly one place in the
// picture do, so that colours and pictures stay whole. A closed mesh stays closed, but with `keepSeams` it may open
// by up to a cube along a seam of its picture.
std::vector<std::uint32_t> CoarseTriangles(const MeshData& mesh, float cubeSize, bool keepSeams);

}  // namespace engine

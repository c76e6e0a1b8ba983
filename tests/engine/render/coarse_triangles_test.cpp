/*
 * Thins two meshes with CoarseTriangles and checks what must outlive the loss of detail. A square
 * of four patches shows that seams of colour and picture stay apart when asked for and are joined
 * when not; a ball shows that no holes open. Both tests first run their check on the fine mesh, so
 * that a later failure is the thinning's doing.
 */
#include "engine/render/coarse_triangles.h"

#include <map>

#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr float kCube = 0.1f;

// A square metre of fine triangles in four patches that meet along seams: the left and right halves jump in the
// picture, the lower and upper ones in colour.
MeshData PatchedSquare() {
    constexpr int kSteps = 20;
    constexpr float kStep = 0.5f / kSteps;
    MeshData mesh;
    for (const int left : {0, 1}) {
        for (const int lower : {0, 1}) {
            const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            for (int y = 0; y <= kSteps; ++y) {
                for (int x = 0; x <= kSteps; ++x) {
                    const Vec3 place(0.5f * (1 - left) + x * kStep, 0.5f * (1 - lower) + y * kStep, 0.0f);
                    // The left half takes u from 0.5 to 0.75 and the right half from 0 to 0.25, so
                    // at x = 0.5 the picture jumps by 0.75, while a fine step moves it by only
                    // 0.0125.
                    const Vec2 uv(left ? 0.5f + place.x * 0.5f : (place.x - 0.5f) * 0.5f, place.y * 0.5f);
                    mesh.vertices.push_back(
                        {.position = place, .uv = uv, .color = lower ? Rgba8(0, 0, 255) : Rgba8(255, 0, 0)});
                }
            }
            const auto at = [&](int x, int y) { return first + static_cast<std::uint32_t>(y * (kSteps + 1) + x); };
            for (int y = 0; y < kSteps; ++y) {
                for (int x = 0; x < kSteps; ++x) {
                    mesh.indices.insert(mesh.indices.end(), {at(x, y), at(x + 1, y + 1), at(x + 1, y)});
                    mesh.indices.insert(mesh.indices.end(), {at(x, y), at(x, y + 1), at(x + 1, y + 1)});
                }
            }
        }
    }
    return mesh;
}

// Whether every triangle's corners have one colour and lie close together in the picture.
bool CornersLookAlike(const MeshData& mesh, const std::vector<std::uint32_t>& indices) {
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[indices[i]];
        for (std::size_t k = 1; k < 3; ++k) {
            const Vertex& b = mesh.vertices[indices[i + k]];
            const Vec2 apart = glm::abs(a.uv - b.uv);
            // Corners on either side of the left-right seam can be 0.75 apart in u, far beyond
            // 0.2. Within a patch, corners 0.2 m apart differ by only 0.1 and pass.
            if (a.color != b.color || std::max(apart.x, apart.y) > 0.2f) return false;
        }
    }
    return true;
}

TEST(CoarseTrianglesTest, KeepsSeamsOfColourAndPictureWhereAsked) {
    const MeshData mesh = PatchedSquare();
    ASSERT_TRUE(CornersLookAlike(mesh, mesh.indices));

    const std::vector<std::uint32_t> seamed = CoarseTriangles(mesh, kCube, true);
    // Four patches of 20 by 20 squares make 3200 triangles, or 9600 indices, so fewer than 960 may
    // be left.
    EXPECT_LT(seamed.size(), mesh.indices.size() / 10);
    EXPECT_TRUE(CornersLookAlike(mesh, seamed));

    EXPECT_FALSE(CornersLookAlike(mesh, CoarseTriangles(mesh, kCube, false)));
}

// Every edge, by where its ends are, is walked once each way.
bool IsClosed(const MeshData& mesh, const std::vector<std::uint32_t>& indices) {
    using Place = std::array<int, 3>;
    const auto placeOf = [&](std::uint32_t index) {
        // Vertices that share a place but differ in normal or uv count as one here; rounding to a
        // ten-thousandth absorbs float noise.
        const glm::ivec3 p = glm::round(mesh.vertices[index].position * 1e4f);
        return Place{p.x, p.y, p.z};
    };
    std::map<std::pair<Place, Place>, int> walks;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            const Place from = placeOf(indices[i + k]);
            const Place to = placeOf(indices[i + (k + 1) % 3]);
            // An edge a to b adds one to (a, b) and takes one from (b, a). The neighbour walking b
            // to a brings both back to zero, while a hole leaves them at 1 and -1.
            ++walks[{from, to}];
            --walks[{to, from}];
        }
    }
    return std::ranges::all_of(walks, [](const auto& walk) { return walk.second == 0; });
}

TEST(CoarseTrianglesTest, AClosedMeshStaysClosedWithFewerTriangles) {
    const MeshPtr ball = MeshBuilder().Sphere({}, 0.6f, 48).Build();
    ASSERT_TRUE(IsClosed(ball->Data(), ball->Data().indices));
    const std::vector<std::uint32_t> coarse = CoarseTriangles(ball->Data(), kCube, false);
    EXPECT_LT(coarse.size(), ball->Data().indices.size() / 2);
    EXPECT_TRUE(IsClosed(ball->Data(), coarse));
}

}  // namespace
}  // namespace engine

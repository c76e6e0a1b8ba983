/*
 * Checks that GatherRuns only reorders a mesh's triangles, so that each run covers a small stretch
 * of it. Every triangle is known by its three vertex indices, which lets the test find it again
 * after gathering.
 */
#include "engine/render/mesh.h"

#include <map>

#include "engine/render/mesh_builder.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Triangle = std::array<std::uint32_t, 3>;

// A row of small boxes 120 m long, built in a scattered order, as a layer of props is.
MeshData ScatteredRow() {
    constexpr int kBoxes = 121;
    MeshBuilder builder;
    for (int box = 0; box < kBoxes; ++box) {
        // Since 37 and 121 share no factor, each place from -60 to 60 is used once, with
        // consecutive boxes far apart.
        builder.Box({static_cast<float>(box * 37 % kBoxes) - 60.0f, 1.0f, 0.0f}, Vec3(0.5f));
    }
    return builder.Take();
}

std::vector<Triangle> TrianglesOf(const MeshData& data) {
    std::vector<Triangle> triangles;
    for (std::size_t i = 0; i < data.indices.size(); i += 3) {
        triangles.push_back({data.indices[i], data.indices[i + 1], data.indices[i + 2]});
    }
    return triangles;
}

float WidestRun(const Mesh& mesh) {
    float widest = 0.0f;
    for (const IndexRun& run : mesh.Runs()) widest = std::max(widest, run.extent.radius);
    return widest;
}

TEST(MeshTest, GatheredRunsHoldNeighboursAndKeepEveryTriangleInItsOrderWithinARun) {
    const MeshData built = ScatteredRow();
    MeshData gathered = built;
    gathered.GatherRuns();
    const MeshPtr before = Mesh::From(built);
    const MeshPtr after = Mesh::From(gathered);
    EXPECT_GT(WidestRun(*before), before->Extent().radius / 2);
    EXPECT_LT(WidestRun(*after), after->Extent().radius / 8);

    std::map<Triangle, std::size_t> builtAt;
    for (const Triangle& triangle : TrianglesOf(built)) builtAt.emplace(triangle, builtAt.size());
    // Each triangle found is struck off this copy, so a doubled one fails to erase and a lost one
    // remains at the end.
    auto left = builtAt;
    std::size_t covered = 0;
    for (const IndexRun& run : after->Runs()) {
        // Runs must follow one another without gap or overlap, from index 0 to the end.
        EXPECT_EQ(run.first, covered);
        EXPECT_LE(run.count, Mesh::kTrianglesPerRun * 3);
        covered += run.count;
        std::size_t previous = 0;
        for (std::size_t i = run.first; i < run.first + run.count; i += 3) {
            const Triangle triangle{gathered.indices[i], gathered.indices[i + 1], gathered.indices[i + 2]};
            ASSERT_EQ(left.erase(triangle), 1u) << "a triangle is lost or doubled";
            // Order is kept within a run only, which is why previous starts again at 0 for each
            // run.
            EXPECT_GE(builtAt.at(triangle), previous);
            previous = builtAt.at(triangle);
        }
    }
    EXPECT_EQ(covered, gathered.indices.size());
    EXPECT_TRUE(left.empty());
}

}  // namespace
}  // namespace engine

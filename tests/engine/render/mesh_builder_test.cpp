/*
 * Builds solids and painted shapes and checks the triangles that come out. Signed volume shows at
 * once that a solid is closed, faces outward and has the right size; a second check compares the
 * stored normals with the faces. The last test follows nested frames, which hold while the object
 * returned by Place lives.
 */
#include "engine/render/mesh_builder.h"

#include "support/engine_test.h"

namespace engine {
namespace {

// Positive when the triangles of a closed mesh face outward.
float Volume(const MeshData& mesh) {
    float volume = 0.0f;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        // Each triangle and the origin span a tetrahedron whose signed volume is a sixth of this
        // product. In a closed mesh the parts outside the solid cancel, wherever the origin lies.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6.0f;
    }
    return volume;
}

bool NormalsAgreeWithFaces(const MeshData& mesh) {
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]]; };
        const Vec3 face = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        for (size_t k = 0; k < 3; ++k) {
            // A dot product of 0.25 allows about 75 degrees between a smooth normal and its face.
            // Triangles with almost no area, as at a pole, have no direction to compare and are
            // passed over.
            if (glm::dot(Normalized(face), corner(k).normal) < 0.25f && glm::length(face) > 1e-5f) return false;
        }
    }
    return true;
}

std::vector<Vec3> Square(float half, float y) {
    return {{-half, y, -half}, {-half, y, half}, {half, y, half}, {half, y, -half}};
}

TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutwardEvenWhenMirrored) {
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> add;
        float volume;
    } solids[] = {
        {"box",
         [](auto& b) {
             b.Box({5, 0, 0}, {1, 2, 3});
         },
         6.0f},
        {"rounded box",
         [](auto& b) {
             b.RoundedBox({0, 5, 0}, {1, 2, 3}, 0.1f);
         },
         5.92f},
        {"ellipsoid",
         [](auto& b) {
             b.Ellipsoid({1, 1, 1}, {1, 2, 1}, 48);
         },
         kPi * 8 / 3},
        {"capsule",
         [](auto& b) {
             b.Capsule({}, {0, 0, 2}, 1, 48);
         },
         kPi * 10 / 3},
        {"cone",
         [](auto& b) {
             b.Cone({3, 0, 0}, {}, 1, 0, 48);
         },
         kPi},
        {"torus", [](auto& b) { b.Torus({}, 2, 1, 48, 32); }, kPi * kPi},
        {"tube",
         [](auto& b) {
             // Two cones share a base of radius 1 and are each 1.414 long, which gives 2 * kPi / 3
             // * 1.414 = kPi * 0.943.
             b.Tube({{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}, {0, 1, 0}, 48);
         },
         kPi * 0.943f},
        {"loft", [](auto& b) { b.Faceted([&] {
                                   // A half of 0 shrinks a square to a point, so this is two
                                   // pyramids on a base of 4, each 1 high: 2 * 4 / 3.
                                   b.Loft({Square(0, 0), Square(1, 1), Square(0, 2)});
                               }); }, 8.0f / 3},
    };
    for (const auto& solid : solids) {
        for (const float mirror : {1.0f, -1.0f}) {
            MeshBuilder builder;
            // A mirrored frame reverses the winding, so the volume would come out negative if the
            // builder did not turn the triangles back.
            const auto placed = builder.Place({1, 2, 3}, {10, 20, 30}, {mirror, 1, 1});
            solid.add(builder);
            EXPECT_NEAR(Volume(builder.Data()), solid.volume, solid.volume * 0.02f) << solid.name;
            EXPECT_TRUE(NormalsAgreeWithFaces(builder.Data())) << solid.name;
        }
    }
}

TEST(MeshBuilderTest, FramesNestAndEndAndBrushesWorkWithinThem) {
    MeshBuilder builder;
    builder.Paint(kBlack, 0, kWhite, 1);
    {
        // The inner shift (0, 0, 1) is turned by the outer 90 degrees into (1, 0, 0) and then
        // raised by 10, giving (1, 10, 0). The brush goes by height inside the frame, so the first
        // corner is black although it ends up at y 10.
        const auto outer = builder.Place({0, 10, 0}, {0, 90, 0});
        const auto inner = builder.Place({0, 0, 1});
        builder.Triangle({}, kUp, kRight);
    }
    builder.Disc({}, 1);

    const std::vector<Vertex>& vertices = builder.Data().vertices;
    EXPECT_THAT(vertices[0].position, IsNear(Vec3(1, 10, 0), 1e-5f));
    EXPECT_EQ(vertices[0].color, Rgba8(kBlack));
    EXPECT_EQ(vertices[1].color, Rgba8(kWhite));
    EXPECT_EQ(vertices.back().position.y, 0.0f);
    EXPECT_THAT(vertices.back().normal, IsNear(kUp, 1e-5f));
}

}  // namespace
}  // namespace engine

#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

// Gathers shapes into one mesh. Each is placed by the current frame and takes the current colour.
//
//     MeshBuilder stool;
//     stool.Paint(kWood).Box({0, 0.5f, 0}, {0.4f, 0.05f, 0.4f});
//     for (int leg = 0; leg < 3; ++leg) {
//         const auto turned = stool.Place({}, {0, leg * 120.0f, 0});
//         stool.Rod({0.2f, 0, 0}, {0.1f, 0.5f, 0}, 0.02f);
//     }
class MeshBuilder {
public:
    // Keeps a frame in force until it goes out of scope.
    class [[nodiscard]] Placement {
    public:
        Placement(MeshBuilder& builder, const Mat4& frame);
        ~Placement();
        Placement(const Placement&) = delete;
        Placement& operator=(const Placement&) = delete;

    private:
        MeshBuilder& builder_;
        Mat4 outer_;
    };

    // Colours a vertex from its position within the current frame.
    using Brush = std::function<Color(Vec3 position)>;

    // Relative to the frame in force. A mirroring scale keeps faces outward.
    Placement Place(Vec3 position, Vec3 eulerDegrees = Vec3(0.0f), Vec3 scale = Vec3(1.0f));
    Placement Place(const Mat4& frame);

    MeshBuilder& Paint(Color color);
    MeshBuilder& Paint(Brush brush);
    // Shades from one colour to another between two heights.
    MeshBuilder& Paint(Color low, float lowY, Color high, float highY);

    // Corners go clockwise seen from the front; a quad's are bottom left, top left, top right, bottom right.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    // Flat and facing up.
    MeshBuilder& Plane(Vec3 centre, Vec2 size);
    MeshBuilder& Disc(Vec3 centre, float radius, int sides = 16);

    MeshBuilder& Box(Vec3 centre, Vec3 size);
    MeshBuilder& RoundedBox(Vec3 centre, Vec3 size, float radius, int cornerSteps = 2);
    MeshBuilder& Sphere(Vec3 centre, float radius, int sides = 16);
    MeshBuilder& Ellipsoid(Vec3 centre, Vec3 radii, int sides = 16);
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius, int sides = 12);
    // Closed at both ends; a radius of 0 gives a point.
    MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 12);
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, int sides = 12);
    // A cylinder without ends, for rails and ropes.
    MeshBuilder& Rod(Vec3 from, Vec3 to, float radius, int sides = 5);
    // Lying flat.
    MeshBuilder& Torus(Vec3 centre, float radius, float thickness, int sides = 16, int thicknessSides = 8);

    // Turns a profile of (radius, height) points, bottom first, about the y axis. Repeat a point for a crease.
    MeshBuilder& Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides = 16);
    // A smooth skin over rings of equally many points. Seen from the last ring toward the first, they go clockwise.
    MeshBuilder& Loft(const std::vector<std::vector<Vec3>>& rings);
    // Open at both ends; one radius for each point of the path, or a single one.
    MeshBuilder& Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides = 8);
    // A smooth sheet; `point` is asked for u and v from 0 to 1. From the front, u goes right and v up.
    MeshBuilder& Sheet(int columns, int rows, const std::function<Vec3(float u, float v)>& point);

    // Keeps the other mesh's colours, multiplied by `tint`; its skin and blend shapes are left behind.
    MeshBuilder& Append(const MeshData& other, Color tint = kWhite);
    // Gives what `shapes` adds a back as well as a front.
    MeshBuilder& TwoSided(const std::function<void()>& shapes);
    // Gives what `shapes` adds hard edges between all its triangles.
    MeshBuilder& Faceted(const std::function<void()>& shapes);

    MeshData& Data() { return data_; }
    MeshData Take() { return std::move(data_); }
    MeshPtr Build() { return Mesh::From(Take()); }

private:
    // Points in rows of equal length, bottom row first; a closed grid's rows wrap around.
    MeshBuilder& Grid(const std::vector<Vec3>& points, int rowLength, bool closed);
    MeshBuilder& AddPainted(MeshData shape);
    MeshBuilder& LatheAlong(Vec3 from, Vec3 to, const std::vector<Vec2>& profile, int sides);
    MeshData Separately(const std::function<void()>& shapes);
    void Merge(const MeshData& placed);

    MeshData data_;
    Mat4 frame_{1.0f};
    Brush brush_;
};

}  // namespace engine

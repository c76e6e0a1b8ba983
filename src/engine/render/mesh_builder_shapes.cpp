/*
 * Works out the points of the ready-made shapes. Plane and Box are made of quads; Disc, Cone,
 * Cylinder, Capsule and Torus describe a profile that LatheAlong turns about an axis. Ellipsoid
 * and Tube lay out their own rings, and like the lathe they pass them to Grid with the first point
 * repeated at the end. RoundedBox makes its own triangles and normals and goes straight to
 * AddPainted. Points are listed bottom first and around in one direction, because that order
 * decides which way the faces look.
 */
#include <cmath>

#include "engine/core/assert.h"
#include "engine/render/mesh_builder.h"

namespace engine {
namespace {

constexpr float kQuarterTurn = kPi / 2.0f;
constexpr float kFullTurn = kPi * 2.0f;

// Appends an arc of a profile; angles are measured from pointing outward, upward positive.
void AddArc(std::vector<Vec2>& profile, Vec2 centre, float radius, float from, float to, int steps) {
    // Both ends are included, so an arc adds steps + 1 points, and steps must be at least 1.
    for (int step = 0; step <= steps; ++step) {
        const float angle = from + (to - from) * step / steps;
        profile.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Expects a unit direction. One close to the z axis is crossed with x instead, as the product
    // with z would be almost zero. Straight up, (0, 1, 0), gives (1, 0, 0).
    const Vec3 other = std::abs(direction.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
    return glm::normalize(glm::cross(direction, other));
}

}  // namespace

MeshBuilder& MeshBuilder::Plane(Vec3 centre, Vec2 size) {
    const Vec3 x(size.x / 2, 0, 0);
    const Vec3 z(0, 0, size.y / 2);
    return Quad(centre - x - z, centre - x + z, centre + x + z, centre + x - z);
}

MeshBuilder& MeshBuilder::Disc(Vec3 centre, float radius, int sides) {
    // Running from the rim in to the centre makes the disc face up; the other order would turn it
    // down.
    return Lathe(centre, {{radius, 0}, {0, 0}}, sides);
}

MeshBuilder& MeshBuilder::Box(Vec3 centre, Vec3 size) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.0f, 1.0f}) {
            Vec3 normal(0.0f);
            normal[axis] = sign;
            // The top and bottom need another upward direction, since a cross product with one
            // parallel to the normal would be zero.
            const Vec3 upward = axis == 1 ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
            // These vectors lie along the axes, so multiplying by the size picks out one extent.
            // For a size of (2, 4, 6) and the normal (0, 0, -1), right is (1, 0, 0), up is (0, 2,
            // 0) and the face lies 3 from the centre.
            const Vec3 right = glm::cross(normal, upward) * size * 0.5f;
            const Vec3 up = upward * size * 0.5f;
            const Vec3 face = centre + normal * size * 0.5f;
            Quad(face - right - up, face - right + up, face + right + up, face + right - up);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::RoundedBox(Vec3 centre, Vec3 size, float radius, int cornerSteps) {
    // The half size left once the rounding is taken off. The floor keeps inner.y above zero, so
    // that the sign of a level's height tells the lower arc from the upper. A radius over half the
    // size is not reduced: the box grows to fit it.
    const Vec3 inner = glm::max(size * 0.5f - radius, Vec3(1e-4f));
    std::vector<Vec2> profile;
    AddArc(profile, {0, -inner.y}, radius, -kQuarterTurn, 0, cornerSteps);
    AddArc(profile, {0, inner.y}, radius, 0, kQuarterTurn, cornerSteps);

    // A sphere cut into eighths, each moved out to its corner and keeping its normals.
    const int cornerLength = cornerSteps + 1;
    const auto width = static_cast<std::uint32_t>(4 * cornerLength);
    MeshData shape;
    for (const Vec2& level : profile) {
        const float rise = level.y - std::copysign(inner.y, level.y);
        for (int i = 0; i < 4 * cornerLength; ++i) {
            const int corner = i / cornerLength;
            // Each quarter includes both of its ends. With 2 steps, points 2 and 3 both sit at 90
            // degrees but belong to corners 0 and 1, so the strip between them is the flat side of
            // the box.
            const float angle = (corner + static_cast<float>(i % cornerLength) / cornerSteps) * kQuarterTurn;
            const Vec3 offset(std::cos(angle) * level.x, rise, std::sin(angle) * level.x);
            // The corners follow the angle through the signs of x and z: (+, +), (-, +), (-, -),
            // (+, -).
            const Vec3 side(corner % 3 == 0 ? 1 : -1, std::copysign(1.0f, level.y), corner < 2 ? 1 : -1);
            // The offset is as long as the radius, so dividing gives a unit normal; the radius
            // must not be 0.
            shape.vertices.push_back({.position = centre + inner * side + offset, .normal = offset / radius});
        }
    }
    const auto addQuad = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        shape.indices.insert(shape.indices.end(), {a, b, c, a, c, d});
    };
    const auto top = static_cast<std::uint32_t>(shape.vertices.size()) - width;
    for (std::uint32_t i = 0; i < top; ++i) {
        // Wraps within the level: with a width of 12, point 23 is followed by 12, not 24.
        const std::uint32_t next = i - i % width + (i + 1) % width;
        addQuad(i, i + width, next + width, next);
    }
    const std::uint32_t quarter = width / 4;
    // At the lowest and highest levels each corner's arc shrinks to a point, so one vertex from
    // each corner is enough for the flat end. The top takes them in reverse order to face up.
    addQuad(0, quarter, 2 * quarter, 3 * quarter);
    addQuad(top + 3 * quarter, top + 2 * quarter, top + quarter, top);
    return AddPainted(std::move(shape));
}

MeshBuilder& MeshBuilder::Sphere(Vec3 centre, float radius, int sides) {
    return Ellipsoid(centre, Vec3(radius), sides);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 centre, Vec3 radii, int sides) {
    // Half as many levels as sides, rounded up, and at least 2: 16 sides give 8 levels and 5 give
    // 3.
    const int levels = std::max(2, (sides + 1) / 2);
    std::vector<Vec3> points;
    for (int level = 0; level <= levels; ++level) {
        const float tilt = kPi * level / levels;
        // The sine of a rounded pi is not exactly 0, so the poles are set to it; CloseSeam and the
        // test for degenerate triangles rely on a pole's points coinciding.
        const float ring = level % levels == 0 ? 0.0f : std::sin(tilt);
        for (int side = 0; side <= sides; ++side) {
            const float angle = kFullTurn * side / sides;
            points.push_back(centre + Vec3(std::cos(angle) * ring, -std::cos(tilt), std::sin(angle) * ring) * radii);
        }
    }
    return Grid(points, sides + 1, true);
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius, int sides) {
    const int steps = std::max(2, sides / 4);
    std::vector<Vec2> profile;
    AddArc(profile, {0, 0}, radius, -kQuarterTurn, 0, steps);
    // The round ends reach past both points, so a distance of 2 with a radius of 0.5 makes a
    // capsule 3 long.
    AddArc(profile, {0, glm::distance(from, to)}, radius, 0, kQuarterTurn, steps);
    return LatheAlong(from, to, profile, sides);
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const float length = glm::distance(from, to);
    const Vec2 low(fromRadius, 0);
    const Vec2 high(toRadius, length);
    // The doubled points give two rows at each rim with no triangles between them, which keeps the
    // edges sharp. A radius of 0 collapses that end's cap, and its triangles are dropped.
    return LatheAlong(from, to, {{0, 0}, low, low, high, high, {0, length}}, sides);
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides) {
    return Cone(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, int sides) { return Tube({from, to}, {radius}, sides); }

MeshBuilder& MeshBuilder::Torus(Vec3 centre, float radius, float thickness, int sides, int thicknessSides) {
    std::vector<Vec2> profile;
    // Goes once around from the underside, outward first, so the surface faces out. A radius of 1
    // and a thickness of 0.2 reach from 0.9 to 1.1.
    AddArc(profile, {radius, 0}, thickness / 2, -kQuarterTurn, kFullTurn - kQuarterTurn, thicknessSides);
    return Lathe(centre, profile, sides);
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides) {
    return LatheAlong(base, base + Vec3(0, 1, 0), profile, sides);
}

MeshBuilder& MeshBuilder::LatheAlong(Vec3 from, Vec3 to, const std::vector<Vec2>& profile, int sides) {
    ENSURE(profile.size() >= 2 && sides >= 3, "a lathe needs two points and three sides");
    // Equal end points have no direction to normalize, so the axis falls back to up.
    const Vec3 axis = from == to ? Vec3(0, 1, 0) : glm::normalize(to - from);
    const Vec3 right = AnyPerpendicular(axis);
    // The order of this product sets the direction of turning: about the y axis, angles run from x
    // toward z, which makes Grid's triangles face outward when the profile goes upward.
    const Vec3 forward = glm::cross(right, axis);
    std::vector<Vec3> points;
    for (const Vec2& level : profile) {
        for (int side = 0; side <= sides; ++side) {
            const float angle = kFullTurn * side / sides;
            points.push_back(from + axis * level.y + (right * std::cos(angle) + forward * std::sin(angle)) * level.x);
        }
    }
    return Grid(points, sides + 1, true);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides) {
    ENSURE(path.size() >= 2 && (radii.size() == 1 || radii.size() == path.size()), "a tube needs a path and its radii");
    std::vector<Vec3> points;
    Vec3 right = AnyPerpendicular(glm::normalize(path[1] - path[0]));
    for (std::size_t i = 0; i < path.size(); ++i) {
        // An inner point takes its direction from the neighbours on both sides, and an end point
        // from its one segment. The two points used must differ, or there is nothing to normalize.
        const Vec3 along = glm::normalize(path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1]);
        // Carries the previous ring's right vector on, less its part along the path, so that the
        // rings do not twist against each other as they might if each chose its own perpendicular.
        right = glm::normalize(right - along * glm::dot(right, along));
        const Vec3 forward = glm::cross(right, along);
        for (int side = 0; side <= sides; ++side) {
            const float angle = kFullTurn * side / sides;
            // With a single radius the remainder is always 0, so every ring uses it.
            points.push_back(path[i] + (right * std::cos(angle) + forward * std::sin(angle)) * radii[i % radii.size()]);
        }
    }
    return Grid(points, sides + 1, true);
}

}  // namespace engine

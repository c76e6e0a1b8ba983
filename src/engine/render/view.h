#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

struct BoundingSphere;

// A place to look from, and through what lens.
struct View {
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Mat4 projection{1.0f};

    Vec3 Right() const { return rotation * Vec3(1, 0, 0); }
    Vec3 Up() const { return rotation * Vec3(0, 1, 0); }
    Vec3 Forward() const { return rotation * Vec3(0, 0, 1); }
    Mat4 WorldToClip() const;
    // In metres, the height of what the picture shows at this distance ahead.
    float HeightAcross(float distance) const;
};

// The volume that a view sees.
class Frustum {
public:
    explicit Frustum(const View& view);

    bool Touches(const BoundingSphere& sphere) const;

private:
    std::array<Vec4, 6> planes_;
};

}  // namespace engine

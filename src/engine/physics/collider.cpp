/*
 * Works out where each kind of collider stands in the world, as a Volume with scale applied, and
 * the axis-aligned bounds of such a volume. Volumes are computed afresh on each call, so they
 * follow changes to fields and transforms at once.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/backend/world.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Turns a capsule's own y axis onto `axis`.
Quat Laid(CapsuleCollider::Axis axis) {
    switch (axis) {
        case CapsuleCollider::Axis::X: return RotationBetween(kUp, kRight);
        case CapsuleCollider::Axis::Z: return RotationBetween(kUp, kForward);
        case CapsuleCollider::Axis::Y: break;
    }
    return {};
}

Vec3 Reach(const Volume& volume) {
    const Vec3 half = volume.halfSize;
    if (volume.kind == Volume::Kind::Sphere) return half;
    const glm::mat3 axes = glm::mat3_cast(volume.rotation);
    // The core segment runs half.y - half.x each way and the radius is added on every axis: a
    // capsule with half sizes 0.5 and 1 lying along x reaches 1, 0.5 and 0.5.
    if (volume.kind == Volume::Kind::Capsule) return glm::abs(axes[1]) * (half.y - half.x) + half.x;
    return glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
}

}  // namespace

Bounds Volume::WorldBounds() const {
    const Vec3 reach = Reach(*this);
    return {position - reach, position + reach};
}

Volume Collider::Placed(Volume::Kind kind, Vec3 halfSize) const {
    return {kind, halfSize, Self().ToWorld(center), Self().Rotation()};
}

// Mirrored objects have a negative scale, which must not give negative sizes.
Vec3 Collider::AbsoluteScale() const { return glm::abs(Self().WorldScale()); }

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Get().Remove(*this); }

Volume SphereCollider::WorldVolume() const {
    const Vec3 scale = AbsoluteScale();
    return Placed(Volume::Kind::Sphere, Vec3(radius * std::max({scale.x, scale.y, scale.z})));
}

Volume BoxCollider::WorldVolume() const { return Placed(Volume::Kind::Box, 0.5f * size * AbsoluteScale()); }

Volume CapsuleCollider::WorldVolume() const {
    const Vec3 scale = AbsoluteScale();
    const int along = static_cast<int>(axis);
    // The two modulo indices are the axes across the capsule. With radius 0.5, height 2, axis Y
    // and scale (1, 3, 2), girth is 1 and the half length is 3.
    const float girth = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // The half length never falls below the girth, so a capsule that is too short becomes a
    // sphere.
    Volume volume = Placed(Volume::Kind::Capsule, {girth, std::max(girth, 0.5f * height * scale[along]), girth});
    volume.rotation *= Laid(axis);
    return volume;
}

}  // namespace engine

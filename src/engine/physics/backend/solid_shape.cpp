/*
 * Turns a group of placed colliders into one Bullet shape and the inertia that goes with it. The
 * constructor stores the parts relative to their object, averages their positions into a centre
 * and builds the pieces around it. Matches compares later placements with that stored layout, so
 * an object that moves together with its parts still matches.
 */
#include "engine/physics/backend/solid_shape.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/backend/convert.h"

namespace engine {
namespace {

constexpr float kSameLength = 1e-4f;          // metres
constexpr float kSameRotation = 1e-6f;        // of the dot product of two rotations
constexpr float kShapelessBodyRadius = 0.5f;  // a body without colliders spins like a ball of this size

Volume Relative(Volume volume, Vec3 position, Quat rotation) {
    const Quat back = glm::conjugate(rotation);
    volume.position = back * (volume.position - position);
    volume.rotation = back * volume.rotation;
    return volume;
}

// A quaternion and its negative are the same rotation, hence the absolute value. The dot product
// is the cosine of half the angle between the two, so the tolerance allows about 0.16 degrees.
bool SameRotation(Quat a, Quat b) { return std::abs(glm::dot(a, b)) > 1.0f - kSameRotation; }

bool Same(const Volume& a, const Volume& b) {
    return glm::distance(a.halfSize, b.halfSize) < kSameLength && glm::distance(a.position, b.position) < kSameLength &&
           SameRotation(a.rotation, b.rotation);
}

}  // namespace

SolidShape::SolidShape(std::span<const PlacedCollider> parts, Vec3 position, Quat rotation) {
    for (const PlacedCollider& part : parts) {
        layout_.push_back({part.collider, Relative(part.volume, position, rotation)});
        centre_ += layout_.back().volume.position / static_cast<float>(parts.size());
    }
    // Needs the finished centre, so it cannot join the loop above: parts at x 0 and 2 give centre
    // 1 and children at -1 and +1.
    for (const PlacedCollider& part : layout_) {
        pieces_.push_back(MakeShape(part.volume));
        // The compound keeps only a raw pointer; pieces_ owns the shape.
        compound_.addChildShape(ToBullet(part.volume.position - centre_, part.volume.rotation), pieces_.back().get());
    }
}

bool SolidShape::Matches(std::span<const PlacedCollider> parts, Vec3 position, Quat rotation) const {
    return std::ranges::equal(parts, layout_, [&](const PlacedCollider& now, const PlacedCollider& built) {
        return now.collider == built.collider && Same(Relative(now.volume, position, rotation), built.volume);
    });
}

btCollisionShape& SolidShape::Get() {
    // A lone part is its own centre, so its child offset is zero; when it is also unturned, the
    // bare piece equals the compound.
    const bool plain = layout_.size() == 1 && SameRotation(layout_.front().volume.rotation, Quat());
    if (plain) return *pieces_.front();
    return compound_;
}

btVector3 SolidShape::Inertia(float mass) {
    btVector3 inertia;
    if (pieces_.empty()) {
        btSphereShape(kShapelessBodyRadius).calculateLocalInertia(mass, inertia);
    } else {
        Get().calculateLocalInertia(mass, inertia);
    }
    return inertia;
}

}  // namespace engine

#pragma once

#include <memory>
#include <span>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/collider.h"

namespace engine {

struct PlacedCollider {
    Collider* collider;
    Volume volume;
};

// The Bullet shape of colliders that move as one, laid out around their common centre.
class SolidShape {
public:
    // `position` and `rotation` are the world pose of the object that carries the parts.
    SolidShape(std::span<const PlacedCollider> parts, Vec3 position, Quat rotation);

    bool Matches(std::span<const PlacedCollider> parts, Vec3 position, Quat rotation) const;

    btCollisionShape& Get();
    Vec3 Centre() const { return centre_; }  // from the object's origin, along its axes
    btVector3 Inertia(float mass);

private:
    std::vector<PlacedCollider> layout_;  // relative to the object; the pointers are only compared
    Vec3 centre_;
    std::vector<std::unique_ptr<btConvexShape>> pieces_;
    btCompoundShape compound_{false};
};

}  // namespace engine

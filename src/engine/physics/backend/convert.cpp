/*
 * Builds the Bullet shape for a volume from its kind and half size alone, so callers must apply
 * the volume's position and rotation themselves.
 */
#include "engine/physics/backend/convert.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace engine {

std::unique_ptr<btConvexShape> MakeShape(const Volume& volume) {
    const Vec3 half = volume.halfSize;
    switch (volume.kind) {
        case Volume::Kind::Box: return std::make_unique<btBoxShape>(ToBullet(half));
        // Bullet's height spans just the two cap centres: half sizes x 0.3 and y 0.9 give 1.2,
        // which is 1.8 with the caps.
        case Volume::Kind::Capsule: return std::make_unique<btCapsuleShape>(half.x, 2.0f * (half.y - half.x));
        case Volume::Kind::Sphere: break;
    }
    return std::make_unique<btSphereShape>(half.x);
}

}  // namespace engine

/*
 * Translates vectors, quaternions and poses between the engine's types and Bullet's, component by
 * component.
 */
#pragma once

#include <memory>

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/collider.h"

// Bullet assumes no handedness, so coordinates pass through unchanged.
namespace engine {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Bullet's constructor takes w last and the engine's Quat takes it first; keeping the same order
// on both sides would scramble the rotation.
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

std::unique_ptr<btConvexShape> MakeShape(const Volume& volume);

}  // namespace engine

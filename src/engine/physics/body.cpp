/*
 * Changes a body's motion, which the setters leave alone while it is kinematic, and enlists the
 * body with the physics world while enabled.
 */
#include "engine/physics/body.h"

#include "engine/physics/backend/world.h"

namespace engine {

void Body::SetKinematic(bool kinematic) {
    kinematic_ = kinematic;
    // Clears old motion so that it cannot resume when the body turns dynamic again.
    if (kinematic) velocity_ = angularVelocity_ = acceleration_ = Vec3(0.0f);
}

void Body::SetVelocity(Vec3 velocity) {
    if (!kinematic_) velocity_ = velocity;
}

void Body::SetAngularVelocity(Vec3 angularVelocity) {
    if (!kinematic_) angularVelocity_ = angularVelocity;
}

void Body::Accelerate(Vec3 acceleration) {
    // Adds up, so several calls before a step combine.
    if (!kinematic_) acceleration_ += acceleration;
}

void Body::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Body::OnDisable() { PhysicsWorld::Get().Remove(*this); }

}  // namespace engine

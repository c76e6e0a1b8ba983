#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Lets physics move an object. The body's shape is the enabled colliders on the object and below it (down to the
// next body), and it collides on the object's layer.
//
// The object's transform stays the truth: set it at any time and the body carries on from there. Under a constant
// acceleration a free body is on the exact parabola after every step.
class Body : public Component {
public:
    float mass = 1.0f;  // kg
    bool usesWorldGravity = true;
    bool lockRotation = false;    // physics never turns the object; the game still may
    bool continuous = false;      // never passes through fixed or kinematic colliders, however fast and thin
    float linearDamping = 0.0f;   // share of the velocity lost each second
    float angularDamping = 0.0f;  // share of the spin lost each second

    // A kinematic body is moved by its transform alone: it stops dynamic bodies, and has no velocity.
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);

    Vec3 Velocity() const { return velocity_; }
    void SetVelocity(Vec3 velocity);
    void AddVelocity(Vec3 change) { SetVelocity(velocity_ + change); }

    // World axis times radians per second.
    Vec3 AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vec3 angularVelocity);
    void AddAngularVelocity(Vec3 change) { SetAngularVelocity(angularVelocity_ + change); }

    // Acts during the next physics step only, so call it from OnPhysicsStep. In m/s².
    void Accelerate(Vec3 acceleration);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Solid;

    bool kinematic_ = false;
    Vec3 velocity_;
    Vec3 angularVelocity_;
    Vec3 acceleration_;
};

}  // namespace engine

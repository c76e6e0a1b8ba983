#pragma once

#include "engine/physics/physics.h"
#include "kit/character/character_base.h"
#include "kit/character/character_component.h"

namespace engine {
class Body;
}

namespace VARNOKGameKit {

class CharacterModel;

// The physical body of the kit's generic character, which knows whether it stands on the ground.
class CharacterBody : public CharacterComponent<CharacterBase> {
public:
    Handle<Object> _center;
    Handle<Object> _rotator;
    Handle<CharacterModel> _model;
    float groundCheckDistance = 1.1f;        // from one metre above the feet
    bool groundCheckMultipleCheck = false;   // also feel for the ground on all four sides
    float groundCheckSidePermission = 0.5f;  // how far to the sides
    LayerMask _groundMask;

    Handle<Object> Center() const { return _center; }
    Handle<Object> Rotator() const { return _rotator; }
    Handle<CharacterModel> Model() const { return _model; }
    LayerMask GroundMask() const { return _groundMask; }
    Handle<Body> Rb() const { return rb; }
    bool IsGrounded() const { return grounded; }
    const CastHit& CurrentGroundHit() const { return groundHit; }
    Quat Rotation() const { return Self().Rotation(); }
    void SetRotation(const Quat& rotation) { Self().SetRotation(rotation); }

    bool GroundCheck(float checkDistance, CastHit& hit) const;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override { grounded = GroundCheck(groundCheckDistance, groundHit); }

private:
    bool FindsGroundFrom(Vec3 origin, float checkDistance, CastHit& hit) const;

    Handle<Body> rb;
    bool grounded = false;
    CastHit groundHit;
};

}  // namespace VARNOKGameKit

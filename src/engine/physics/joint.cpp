/*
 * Records the pose this object has relative to the connected body when the joint is created, and
 * enlists the joint with the physics world while enabled.
 */
#include "engine/physics/joint.h"

#include "engine/core/assert.h"
#include "engine/physics/backend/world.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"

namespace engine {

void Joint::OnCreate() {
    ENSURE(connected && Self().Get<Body>(), "a joint needs a body at each end");
    const Object& anchor = connected->Self();
    restPosition_ = anchor.ToLocal(Self().Position());
    // Takes the anchor's turn out: 90 and 120 degrees about one axis leave 30.
    restRotation_ = glm::inverse(anchor.Rotation()) * Self().Rotation();
}

void Joint::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Joint::OnDisable() { PhysicsWorld::Get().Remove(*this); }

}  // namespace engine

#pragma once

#include "engine/physics/body.h"
#include "kit/prelude.h"

namespace Volley {

// The only gravity that the ball feels; each flight sets its own.
class BallGravity : public Component {
public:
    Handle<Body> rb;
    Vec3 gravityValue{0.0f, -9.81f, 0.0f};

private:
    void OnPhysicsStep() override { rb->Accelerate(gravityValue); }
};

}  // namespace Volley

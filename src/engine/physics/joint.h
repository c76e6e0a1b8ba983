#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Body;

// A ragdoll's ball-and-socket joint: pins the origin of this object's Body to `connected` while the former is dynamic.
// The limits are measured from the pose that the two have when the joint is created. Joined bodies do not collide.
class Joint : public Component {
public:
    Handle<Body> connected;
    Vec3 axis{0.0f, 1.0f, 0.0f};  // along the limb, in this object's space
    float swingLimit = 45.0f;     // degrees away from the axis
    float twistLimit = 20.0f;     // degrees about it

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Link;

    // This object's rest pose, in the space of the connected one.
    Vec3 restPosition_;
    Quat restRotation_;
};

}  // namespace engine

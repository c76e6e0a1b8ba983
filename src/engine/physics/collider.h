#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// A collider as it stands in the world, with its object's scale applied.
struct Volume {
    enum class Kind { Sphere, Box, Capsule };  // a capsule lies along its own y axis

    Kind kind = Kind::Sphere;
    Vec3 halfSize;
    Vec3 position;
    Quat rotation;

    Bounds WorldBounds() const;
};

// A shape that belongs to the nearest Body on or above its object at the time it is enabled; without one it is
// fixed scenery. All fields may change at any time.
class Collider : public Component {
public:
    Vec3 center;
    bool isTrigger = false;  // stops nothing and only reports overlaps; costs nothing while no TriggerListener exists
    float bounce = 0.0f;     // a contact uses the product of both colliders' values, as for friction
    float friction = 0.7f;

    virtual Volume WorldVolume() const = 0;

    // The axis-aligned box around the shape; also valid while the collider is disabled.
    Bounds WorldBounds() const { return WorldVolume().WorldBounds(); }

protected:
    Volume Placed(Volume::Kind kind, Vec3 halfSize) const;
    Vec3 AbsoluteScale() const;

    void OnEnable() override;
    void OnDisable() override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    Volume WorldVolume() const override;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1.0f};

    Volume WorldVolume() const override;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    float radius = 0.5f;
    float height = 2.0f;  // from tip to tip
    Axis axis = Axis::Y;

    Volume WorldVolume() const override;
};

}  // namespace engine

#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace engine {

// A sphere (a ray, at radius 0) moved along a segment; keeps the nearest hit among the colliders it is tested against.
class Sweep {
public:
    Sweep(Vec3 from, Vec3 to, float radius);

    void Test(Collider& collider, const Volume& volume);
    const std::optional<CastHit>& Nearest() const { return nearest_; }

private:
    Vec3 from_;
    Vec3 to_;
    float radius_;
    Bounds reach_;
    std::optional<CastHit> nearest_;
};

bool Overlap(const Volume& a, const Volume& b);

}  // namespace engine

#pragma once

#include "kit/prelude.h"

namespace engine {
class Polyline;
}

namespace Volley {

// Puts an object over a point of the ground, at its own height, and pops it in.
void PopInAt(Object& marker, Vec3 position);

// The marker where a flight will land.
class TargetCircle : public Component {
public:
    int numSegments = 12;
    Handle<Polyline> lineRenderer;
    float outerRadius = 0.3f;

    void SetPosition(Vec3 position);

private:
    void OnCreate() override;
};

}  // namespace Volley

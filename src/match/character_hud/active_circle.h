#pragma once

#include "kit/prelude.h"

namespace engine {
class Polyline;
}

namespace Volley {

// A ring on the ground under a player, which pops in and out.
class ActiveCircle : public Component {
public:
    int numSegments = 12;
    Handle<Polyline> lineRenderer;
    float radius = 0.3f;

    void Enable();
    void Disable();

private:
    void OnCreate() override;
    void OnLateFrame() override;
};

}  // namespace Volley

#pragma once

#include "engine/core/math.h"

namespace engine {

// The path of one foot through a cycle of walking or running on the spot. While the foot is down it
// moves back at exactly the speed of travel, so it stands still on the ground.
struct Stride {
    Vec3 travel{0.0f};     // metres the body covers in one cycle
    float contact = 0.5f;  // share of the cycle that the foot is down, centred on phase 0
    float lift = 0.0f;     // metres
    float roll = 0.0f;     // degrees that the heel rises as the foot pushes off

    Vec3 Offset(float phase) const;
    float Pitch(float phase) const;
};

}  // namespace engine

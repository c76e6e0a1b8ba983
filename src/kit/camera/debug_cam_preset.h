#pragma once

#include "kit/prelude.h"

namespace VARNOKGameKit {

enum class DebugCamType { Normal, CPI, Custom };

// A placement of the match's cameras. Rotations are Euler angles in degrees.
struct DebugCamPreset {
    Vec3 FollowOffset{0.0f, 8.0f, -13.7f};
    Vec3 AimOffset;
    Vec3 PlayerServicePosition{0.0f, 4.48f, -14.0f};
    Vec3 PlayerServiceRotation{21.0f, 0.0f, 0.0f};
    Vec3 OpponentServicePosition{0.0f, 5.68f, -16.0f};
    Vec3 OpponentServiceRotation{22.0f, 0.0f, 0.0f};
    float MinimumDistance = 9.0f;
    float MaximumDistance = 13.0f;
};

}  // namespace VARNOKGameKit

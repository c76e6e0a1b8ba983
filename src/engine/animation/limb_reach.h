#pragma once

#include "engine/animation/skeleton.h"

namespace engine {

// Where a limb should go, in model space.
struct LimbGoal {
    Vec3 target{0.0f};  // of the wrist, or of a foot's sole point; the limb straightens towards one out of reach
    Vec3 bend{0.0f};    // where the elbow or knee points
    Vec3 end{0.0f};     // a hand: where the palm faces, zero for a straight wrist; a foot: Euler degrees
};

// Rotates the limb's bones in `pose`; the bones above the limb must be posed already.
void ReachLimb(const Skeleton& skeleton, const Skeleton::Limb& limb, const LimbGoal& goal, Pose& pose);

}  // namespace engine

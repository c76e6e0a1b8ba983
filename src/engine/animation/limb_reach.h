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

// Takes a posed limb's wrist or ankle to `target` with the least change: the joint bends the way it did,
// and the hand or foot keeps its direction in model space.
void ShiftLimb(const Skeleton& skeleton, const Skeleton::Limb& limb, Vec3 target, Pose& pose);

// Turns a posed bone further by a rotation given in model space.
void TurnBone(const Skeleton& skeleton, int bone, const Quat& turn, Pose& pose);

}  // namespace engine

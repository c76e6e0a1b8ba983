/*
 * Moves or turns an object after its target, called on the loop that Follower picks.
 */
#include "kit/behaviours/followers.h"

#include "engine/tween/smooth_damp.h"

namespace VARNOKGameKit {

void FollowTarget::OnFirstFrame() {
    if (Target) startOffset = Self().Position() - Target->Position();
}

void FollowTarget::Follow() {
    if (!Target) return;
    const Vec3 current = Self().Position();
    const Vec3 next = SmoothDamp(current, Target->Position() + startOffset, _velocity, smooth, Time::Delta());
    // An axis that is switched off keeps its current coordinate.
    Self().SetPosition(glm::mix(current, next, glm::bvec3(xAxis, yAxis, zAxis)));
}

void FollowTargetRotation::Follow() {
    if (!target) return;
    // The offset multiplies from the left, so it turns about a world axis, not the target's own.
    const Quat desired = (hasOffset ? AngleAxis(globalOffsetAngle, globalOffsetAxis) : Quat()) * target->Rotation();
    Self().SetRotation(smoothing ? Slerp(Self().Rotation(), desired, smoothSpeed * Time::Delta()) : desired);
}

}  // namespace VARNOKGameKit

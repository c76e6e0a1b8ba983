/*
 * Bends two-bone limbs so that their ends meet targets in model space. ReachLimb poses a limb
 * afresh: one with a sole is placed by its foot, another may first move its collar and then turn
 * its palm. ShiftLimb moves the end of a limb that is already posed and keeps its bend and end
 * rotation. Both solve the joint in FindBend. Rotations are stored relative to the parent, so the
 * work runs from the collar outwards.
 */
#include "engine/animation/limb_reach.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Shorter vectors are treated as having no direction, since normalizing them would give noise or a
// division by zero.
constexpr float kTiny = 1e-5f;
constexpr float kLongestReach = 0.998f;  // share of the limb's length; a dead straight joint has no direction
// A nearer target is treated as this share of the limb's length away, which limits how far the
// joint folds.
constexpr float kShortestReach = 0.2f;
constexpr float kForearmTwistShare = 0.6f;  // keeps the skin at the wrist from wringing
constexpr float kLargestWristBend = 1.15f;  // radians
constexpr float kLargestCollarLift = 0.6f;  // radians

// The unit part of `direction` that is square to the unit vector `axis`.
Vec3 Across(Vec3 direction, Vec3 axis) {
    const Vec3 across = direction - axis * glm::dot(direction, axis);
    if (glm::length(across) > kTiny) return glm::normalize(across);
    // Parallel vectors leave nothing square to the axis, so any perpendicular will do. The helper
    // vector is picked away from the axis to keep the cross product from vanishing.
    return glm::normalize(glm::cross(axis, std::abs(axis.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0)));
}

// Both vectors must be of unit length and square to each other, or the matrix is no rotation.
Quat Frame(Vec3 along, Vec3 hinge) { return glm::quat_cast(glm::mat3(along, hinge, glm::cross(along, hinge))); }

// The model-space rotation that lays a bone along `along` with its joint turning about `hinge`.
Quat Aim(Vec3 restOffset, Vec3 restBend, Vec3 along, Vec3 hinge) {
    const Vec3 restAlong = glm::normalize(restOffset);
    const Vec3 restHinge = glm::cross(restAlong, Across(restBend, restAlong));
    // Read from the right: undo the frame of the rest pose, then turn into the wanted one.
    return Frame(glm::normalize(along), hinge) * glm::conjugate(Frame(restAlong, restHinge));
}

// A shoulder rises with a raised arm and comes forward with a reaching one.
void FollowWithCollar(const Skeleton& skeleton, const Skeleton::Limb& limb, Vec3 target, Pose& pose) {
    const int collar = skeleton.bones[limb.upper].parent;
    const BonePose shoulder = skeleton.InModelSpace(pose, limb.upper);
    // Brought into the collar's own space, where the turn is applied.
    const Vec3 toTarget = glm::conjugate(skeleton.InModelSpace(pose, collar).rotation) * (target - shoulder.position);
    const float length = glm::length(pose[limb.lower].position) + glm::length(pose[limb.end].position);
    // Dividing by at least the arm's length weakens the pull of near targets: one at half that
    // length gives 0.5, one beyond it gives 1.
    const Vec3 reach = toTarget / std::max(glm::length(toTarget), length);
    // Height counts double and just upwards, so a lowered arm does not press the shoulder down.
    // Sideways reach is ignored.
    const Vec3 pull(0.0f, 2.0f * std::max(reach.y, 0.0f), reach.z);
    const Vec3 axis = glm::cross(glm::normalize(pose[limb.upper].position), pull);
    if (glm::length(axis) < kTiny) return;
    const float angle = std::min(glm::length(axis) * limb.collar, kLargestCollarLift);
    pose[collar].rotation *= glm::angleAxis(angle, glm::normalize(axis));
}

// The two bones of a limb that reaches for a target, as vectors in model space.
struct Bend {
    Vec3 upper;
    Vec3 lower;
    Vec3 hinge;
};

Bend FindBend(const Skeleton::Limb& limb, const Pose& pose, Vec3 toTarget, Vec3 jointDirection) {
    const float upper = glm::length(pose[limb.lower].position);
    const float lower = glm::length(pose[limb.end].position);
    const float wanted = glm::length(toTarget);
    const Vec3 axis = wanted > kTiny ? toTarget / wanted : -kUp;
    const float distance = std::clamp(wanted, kShortestReach * (upper + lower), kLongestReach * (upper + lower));
    // The law of cosines: bones of 3 and 4 with a target 5 away put the joint 1.8 along the axis
    // and 2.4 out from it.
    const float along = (upper * upper - lower * lower + distance * distance) / (2 * distance);
    const Vec3 out = Across(jointDirection, axis);
    // When the bones are too unequal to meet at this distance, the difference falls below 0 and
    // the joint is put on the axis.
    const Vec3 joint = axis * along + out * std::sqrt(std::max(upper * upper - along * along, 0.0f));
    return {joint, axis * distance - joint, glm::cross(axis, out)};
}

// Returns the lower bone's rotation in model space.
Quat BendJoint(const Skeleton& skeleton, const Skeleton::Limb& limb, Vec3 target, Vec3 jointDirection, Pose& pose) {
    // The shoulder is looked up here because the collar may have just moved it.
    const Bend bend = FindBend(limb, pose, target - skeleton.InModelSpace(pose, limb.upper).position, jointDirection);
    const Quat upper = Aim(pose[limb.lower].position, limb.bend, bend.upper, bend.hinge);
    const Quat lower = Aim(pose[limb.end].position, limb.bend, bend.lower, bend.hinge);
    const Quat parent = skeleton.InModelSpace(pose, skeleton.bones[limb.upper].parent).rotation;
    // Both aims are in model space, so each is made relative to the bone above: the limb's parent
    // here, the new upper bone next.
    pose[limb.upper].rotation = glm::conjugate(parent) * upper;
    pose[limb.lower].rotation = glm::conjugate(upper) * lower;
    return lower;
}

// Twists the forearm, then bends the wrist. `facing` is in the forearm's space.
void FacePalm(const Skeleton::Limb& limb, Vec3 facing, Pose& pose) {
    // The length of `facing` sets how much of the turn is made: 0.5 makes half, and nearly 0
    // leaves the wrist as it was.
    const float strength = std::min(glm::length(facing), 1.0f);
    if (strength < kTiny) return;
    facing = glm::normalize(facing);
    const Vec3 axis = glm::normalize(pose[limb.end].position);
    const Vec3 side = glm::cross(axis, *limb.palm);
    const float lengthwise = std::clamp(glm::dot(facing, axis), -1.0f, 1.0f);
    // The angle about the forearm from the palm's rest direction to the wanted one. Twisting
    // cannot follow the part along the forearm, which is left to the wrist's bend.
    const float twist = strength * std::atan2(glm::dot(facing, side), glm::dot(facing, *limb.palm));
    const float bend = strength * std::clamp(-std::asin(lengthwise), -kLargestWristBend, kLargestWristBend);
    // A twist of 1 radian puts 0.6 in the forearm and 0.4 in the hand, which inherits the rest and
    // so gets the whole.
    pose[limb.lower].rotation *= glm::angleAxis(twist * kForearmTwistShare, axis);
    pose[limb.end].rotation = glm::angleAxis(twist * (1 - kForearmTwistShare), axis) * glm::angleAxis(bend, side);
}

}  // namespace

void ReachLimb(const Skeleton& skeleton, const Skeleton::Limb& limb, const LimbGoal& goal, Pose& pose) {
    if (limb.sole) {
        const Quat foot = Euler(goal.end);
        // The target is for the sole, so the turned offset from the limb's end to the sole is
        // taken off first. The foot's rotation must therefore be known before the leg is bent.
        const Quat shin = BendJoint(skeleton, limb, goal.target - foot * *limb.sole, goal.bend, pose);
        // Cancelling the shin's rotation keeps the foot's angle whatever the leg does.
        pose[limb.end].rotation = glm::conjugate(shin) * foot;
        return;
    }
    // Must precede the bend, as turning the collar moves the root of the arm.
    if (limb.collar > 0.0f) FollowWithCollar(skeleton, limb, goal.target, pose);
    const Quat forearm = BendJoint(skeleton, limb, goal.target, goal.bend, pose);
    // For a palm, `goal.end` is a direction rather than the angles used for a foot.
    if (limb.palm) FacePalm(limb, glm::conjugate(forearm) * goal.end, pose);
}

void ShiftLimb(const Skeleton& skeleton, const Skeleton::Limb& limb, Vec3 target, Pose& pose) {
    const BonePose upper = skeleton.InModelSpace(pose, limb.upper);
    // Taken before any bone turns, because the last step restores this rotation.
    const BonePose end = skeleton.InModelSpace(pose, limb.end);
    const Quat swing = RotationBetween(end.position - upper.position, target - upper.position);
    const Vec3 hinge = upper.rotation * glm::cross(pose[limb.lower].position, limb.bend);
    const Bend bend =
        FindBend(limb, pose, target - upper.position, swing * glm::cross(hinge, end.position - upper.position));
    TurnBone(skeleton, limb.upper, RotationBetween(upper.rotation * pose[limb.lower].position, bend.upper), pose);
    // Read again, since turning the upper bone has carried the lower one with it.
    const Vec3 lower = skeleton.InModelSpace(pose, limb.lower).rotation * pose[limb.end].position;
    TurnBone(skeleton, limb.lower, RotationBetween(lower, bend.lower), pose);
    pose[limb.end].rotation = glm::conjugate(skeleton.InModelSpace(pose, limb.lower).rotation) * end.rotation;
}

void TurnBone(const Skeleton& skeleton, int bone, const Quat& turn, Pose& pose) {
    const Quat parent = skeleton.InModelSpace(pose, skeleton.bones[bone].parent).rotation;
    // `turn` is in model space. The parent's rotation is applied, then the turn, then the parent's
    // is taken off again, so the bone's model-space rotation becomes `turn` times what it was.
    pose[bone].rotation = glm::conjugate(parent) * turn * parent * pose[bone].rotation;
}

}  // namespace engine

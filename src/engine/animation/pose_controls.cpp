/*
 * Translates the named values of an animator's keys into a pose. The constructor lays the controls
 * out in a fixed order, two for each bone and then three for each limb, and the index arithmetic
 * elsewhere depends on it. Read and Mirrored fill a map by control index, pairing sides through
 * each control's twin; Solve starts from the rest pose, applies the bones and then reaches with
 * the limbs.
 */
#include "engine/animation/pose_controls.h"

#include <algorithm>

#include "engine/animation/limb_reach.h"
#include "engine/core/data_node.h"

namespace engine {
namespace {

constexpr int kNoControl = -1;
constexpr int kControlsPerBone = 2;
constexpr int kControlsPerLimb = 3;

// Swaps the letter before the dot, or the last one if there is no dot: "armR.bend" becomes
// "armL.bend". Other names come back unchanged.
std::string OtherSide(std::string name) {
    char& side = name[std::min(name.find('.'), name.size()) - 1];
    if (side == 'L' || side == 'R') side = side == 'L' ? 'R' : 'L';
    return name;
}

Vec3 ValueOr(const PoseControls::Values& values, int control, Vec3 fallback) {
    const auto found = values.find(control);
    return found == values.end() ? fallback : found->second;
}

}  // namespace

PoseControls::PoseControls(const Skeleton& skeleton) : skeleton_(skeleton) {
    for (const Skeleton::Bone& bone : skeleton.bones) {
        controls_.push_back({bone.name, true});
        controls_.push_back({bone.name + ".at", false});
    }
    for (const Skeleton::Limb& limb : skeleton.limbs) {
        controls_.push_back({limb.name, false});
        controls_.push_back({limb.name + ".bend", false});
        // A limb with a sole is a foot, whose end is in Euler degrees and so mirrors as a
        // rotation; a palm's direction mirrors as a vector.
        controls_.push_back({limb.name + ".end", limb.sole.has_value()});
    }
    // Runs once all the controls exist, since a twin may stand later in the list. A control
    // without a partner is its own twin and is mirrored in place.
    for (Control& control : controls_) {
        control.twin = Find(OtherSide(control.name));
        if (control.twin == kNoControl) control.twin = Find(control.name);
    }
}

int PoseControls::Find(const std::string& name) const {
    const auto found = std::ranges::find(controls_, name, &Control::name);
    return found == controls_.end() ? kNoControl : static_cast<int>(found - controls_.begin());
}

int PoseControls::TargetOf(size_t limb) const {
    // With 20 bones, limb 1 has its target at 43, its bend at 44 and its end at 45.
    return static_cast<int>(skeleton_.bones.size() * kControlsPerBone + limb * kControlsPerLimb);
}

// Mirrors across the plane x = 0: a position or direction flips x, while a rotation keeps its turn
// about x and flips those about y and z.
void PoseControls::AddMirrored(int control, Vec3 value, Values& values) const {
    values[controls_[control].twin] = value * (controls_[control].isRotation ? Vec3(1, -1, -1) : Vec3(-1, 1, 1));
}

void PoseControls::Read(const DataNode& member, Values& values) const {
    std::string rightSide = member.Key();
    std::ranges::replace(rightSide, '*', 'R');
    const int control = Find(rightSide);
    if (control == kNoControl) member.Fail("is not a bone or limb of the skeleton");
    values[control] = member.As<Vec3>();
    // The names differ only if the key had a star, so a key for one side leaves the other alone.
    if (rightSide != member.Key()) AddMirrored(control, values[control], values);
}

PoseControls::Values PoseControls::Mirrored(const Values& values) const {
    Values mirrored;
    for (const auto& [control, value] : values) AddMirrored(control, value, mirrored);
    return mirrored;
}

Pose PoseControls::Solve(const Values& values) const {
    Pose pose = skeleton_.RestPose();
    for (const auto& [control, value] : values) {
        // The map is in rising order and bone controls come first, so the first limb control ends
        // the bones. They must all be set before ReachLimb, which builds on the bones above a
        // limb.
        if (control >= TargetOf(0)) break;
        BonePose& bone = pose[control / kControlsPerBone];
        if (controls_[control].isRotation) {
            bone.rotation = Euler(value);
        } else {
            bone.position += value;
        }
    }
    for (size_t index = 0; index < skeleton_.limbs.size(); ++index) {
        const int target = TargetOf(index);
        // Without a target the limb keeps the rotations of its bones, and a bend or end given
        // alone has no effect.
        if (!values.contains(target)) continue;
        const Skeleton::Limb& limb = skeleton_.limbs[index];
        const LimbGoal goal{values.at(target), ValueOr(values, target + 1, limb.bend),
                            ValueOr(values, EndOf(index), Vec3(0.0f))};
        ReachLimb(skeleton_, limb, goal, pose);
    }
    return pose;
}

}  // namespace engine

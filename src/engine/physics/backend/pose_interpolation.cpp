/*
 * Swaps in poses for drawing and puts the objects' own local poses back, in the order Add, Show,
 * Undo. Restoring stored local values instead of converting a world pose back leaves no rounding
 * behind.
 */
#include "engine/physics/backend/pose_interpolation.h"

#include "engine/scene/object.h"

namespace engine {
namespace {

Pose LocalPose(const Object& object) { return {object.LocalPosition(), object.LocalRotation()}; }

}  // namespace

void PoseInterpolation::Add(Object& object, const Pose& worldPose) {
    loans_.push_back({&object, worldPose, LocalPose(object), {}});
}

void PoseInterpolation::Show() {
    for (Loan& loan : loans_) {
        loan.object->SetPosition(loan.world.position);
        loan.object->SetRotation(loan.world.rotation);
        // Read back from the object because the conversion to local space may round, and Undo
        // compares exactly.
        loan.shownLocal = LocalPose(*loan.object);
    }
}

void PoseInterpolation::Undo() {
    for (const Loan& loan : loans_) {
        if (!loan.object) continue;
        const Pose now = LocalPose(*loan.object);
        // Position and rotation are judged apart: an object that was only turned while shown keeps
        // the turn and gets its old position back.
        if (now.position == loan.shownLocal.position) loan.object->SetLocalPosition(loan.ownLocal.position);
        if (now.rotation == loan.shownLocal.rotation) loan.object->SetLocalRotation(loan.ownLocal.rotation);
    }
    loans_.clear();
}

}  // namespace engine

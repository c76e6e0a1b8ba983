/*
 * Blends the rotation towards the target's horizontal direction each frame and disables itself
 * once there is no target.
 */
#include "match/player/rotate_to_target.h"

namespace Volley {

void RotateToTarget::SetTarget(Object& newTarget) {
    target = newTarget;
    SetEnabled(true);
}

void RotateToTarget::OnFrame() {
    if (!target) return SetEnabled(false);
    const Vec3 direction = Normalized(Flat(target->Position() - Self().Position()));
    // A target straight above or below gives no direction to face.
    if (direction == Vec3()) return;
    Self().SetRotation(Nlerp(Self().Rotation(), LookRotation(direction), rotateSpeed * Time::Delta()));
}

}  // namespace Volley
